/*
 * Tests how ClassifyLinkTarget sorts a link target into a web, mail or document address that may
 * be opened, or into a refusal with a reason. It also tests how long targets are shortened in
 * messages. The fixture writes real files, a fifo and links into a temporary folder, so local
 * targets are judged by what is on disk. Each case gives the expected kind, the address to open
 * when allowed and the reason string when refused.
 */
#include "util/linktarget.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/tempfolder.h"
#include "util/numberedstrings.h"

namespace ashtally {
namespace {

class LinkTargetTest : public ::testing::Test {
protected:
    // A file of the folder with the content and the permissions; returns its path.
    std::string Make(const std::string& name, const std::string& content, mode_t mode = 0600) {
        // Writes the file first and sets the mode after, so the file ends with exactly the mode
        // given.
        const std::string path = m_folder.Write(name, content);
        EXPECT_EQ(0, ::chmod(path.c_str(), mode));
        return path;
    }

    testing::TempFolder m_folder;
};

// Web and mail addresses and documents may be opened; programs, desktop entries, files that do
// not exist and addresses of any other kind are refused, with the reason.
TEST_F(LinkTargetTest, WebAndMailAddressesAndDocumentsPassEverythingElseIsRefused) {
    const std::string document = Make("help page.html", "<html></html>");
    // Only this file is executable. The other refused files keep mode 0600, so they must be caught
    // by their name or leading content rather than by the execute bit.
    const std::string program = Make("tool", "#!/bin/sh\necho hi\n", 0700);
    const std::string entry = Make("launch.desktop", "[Desktop Entry]\nType=Application\n");
    const std::string hiddenEntry = Make("notes.txt", "[Desktop Entry]\nExec=xterm\n");
    const std::string windows = Make("setup.exe", "MZ");
    const std::string elf = Make("copied", std::string("\x7f"
                                                       "ELF\x02\x01\x01",
                                                       7));
    const std::string script = Make("notes", "#!/usr/bin/python3\n");
    const std::string pipe = m_folder.File("pipe");
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    const std::string toProgram = m_folder.File("harmless.pdf");
    // A harmless-looking name that links to the program must be judged by the program it points
    // to.
    ASSERT_EQ(0, ::symlink(program.c_str(), toProgram.c_str()));
    const std::string dangling = m_folder.File("gone.html");
    const std::string folder = m_folder.Path();

    struct Case {
        std::string Target;
        LinkKind Kind;
        std::string Address; // when allowed
        StringId Reason;     // when refused
    };
    // A bare path and a file URL of the same path both give the plain path as the address.
    const std::string fileUrl = "file://" + document;
    const std::vector<Case> cases{
        {"https://whyquit.com/joel/", LinkKind::Web, "https://whyquit.com/joel/", {}},
        {"HTTP://example.org", LinkKind::Web, "HTTP://example.org", {}},
        {" www.example.org ", LinkKind::Web, "http://www.example.org", {}},
        {"example.org:8080/forum", LinkKind::Web, "http://example.org:8080/forum", {}},
        {"localhost:631", LinkKind::Web, "http://localhost:631", {}},
        {"mailto:ann@example.org?subject=Hi",
         LinkKind::Mail,
         "mailto:ann@example.org?subject=Hi",
         {}},
        {document, LinkKind::Document, document, {}},
        {fileUrl, LinkKind::Document, document, {}},
        {"file://" + folder + "/help%20page.html", LinkKind::Document, document, {}},
        {"file://localhost" + document, LinkKind::Document, document, {}},
        {folder, LinkKind::Document, folder, {}},
        {program, LinkKind::Refused, {}, sLinkRunsSomething},
        {"file://" + program, LinkKind::Refused, {}, sLinkRunsSomething},
        {toProgram, LinkKind::Refused, {}, sLinkRunsSomething},
        {entry, LinkKind::Refused, {}, sLinkRunsSomething},
        {"file://" + entry, LinkKind::Refused, {}, sLinkRunsSomething},
        {hiddenEntry, LinkKind::Refused, {}, sLinkRunsSomething},
        {windows, LinkKind::Refused, {}, sLinkRunsSomething},
        {elf, LinkKind::Refused, {}, sLinkRunsSomething},
        {script, LinkKind::Refused, {}, sLinkRunsSomething},
        {pipe, LinkKind::Refused, {}, sLinkNotADocument},
        {dangling, LinkKind::Refused, {}, sLinkNoSuchFile},
        {"mailto:ann@example.org?attach=/home/ann/.ssh/id_rsa",
         LinkKind::Refused,
         {},
         sLinkAttaches},
        {"mailto:ann@example.org?subject=x&Attachment=%2Fetc%2Fpasswd",
         LinkKind::Refused,
         {},
         sLinkAttaches},
        {"mailto:ann@example.org?%61ttach=/etc/passwd", LinkKind::Refused, {}, sLinkAttaches},
        {"javascript:alert(1)", LinkKind::Refused, {}, sLinkNotADocument},
        {"smb://server/share", LinkKind::Refused, {}, sLinkNotADocument},
        {"apt:sl", LinkKind::Refused, {}, sLinkNotADocument},
        {"http://", LinkKind::Refused, {}, sLinkNotADocument},
        {"my help page", LinkKind::Refused, {}, sLinkNotADocument},
        {"https://example.org/\nx", LinkKind::Refused, {}, sLinkNotADocument},
    };
    for (const Case& c : cases) {
        const LinkTarget link = ClassifyLinkTarget(c.Target, EnglishStrings());
        EXPECT_EQ(link.Kind, c.Kind) << c.Target;
        EXPECT_EQ(link.Address, c.Address) << c.Target;
        // A refusal's text is the reason with its marker filled by the target in double quotes. An
        // allowed target must have an empty refusal.
        if (c.Kind == LinkKind::Refused) {
            EXPECT_EQ(link.Refusal, FillMarkers(EnglishString(c.Reason), {"\"" + c.Target + "\""}))
                << c.Target;
        } else {
            EXPECT_EQ(link.Refusal, "") << c.Target;
        }
    }
}

// A message quotes a long target only in part, and never cuts a character in two.
TEST_F(LinkTargetTest, MessagesQuoteALongTargetInPart) {
    const std::string target = "smb://" + std::string(5000, 'a');
    const LinkTarget link = ClassifyLinkTarget(target, EnglishStrings());
    // A 5006-byte target gives a message under 320 bytes, ending in the kept part, an ellipsis and
    // the closing quote.
    EXPECT_LT(link.Refusal.size(), 320u);
    EXPECT_NE(link.Refusal.find("aaa\u2026\""), std::string::npos);
    const std::string greek = "smb://" + std::string(190, 'a') +
                              "\u03b1\u03b2\u03b3\u03b4\u03b5"
                              "\u03b6\u03b7\u03b8\u03b9\u03ba"
                              "\u03bb";
    EXPECT_EQ(CannotOpenLinkMessage(greek, EnglishStrings()),
              "The desktop could not open the link \"smb://" + std::string(190, 'a') +
                  "\u03b1\u03b2\u03b3\u03b4\u2026\".");
}

} // namespace
} // namespace ashtally
