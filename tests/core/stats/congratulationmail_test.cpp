/*
 * Checks the congratulation mail made from a due milestone. The subject is its short text, and the
 * body is its message, then three CRLFs, then the text about today. The address goes into To as
 * written, Cc and Bcc stay empty, and the picture path is the only attachment.
 */
#include "stats/congratulationmail.h"

#include <gtest/gtest.h>

#include <vector>

namespace ashtally {
namespace {

TEST(CongratulationMail, SubjectBodyRecipientsAndPicture) {
    struct Case {
        Milestone Due;
        const char* TodayText;
        MailMessage Mail;
    };
    // The three CRLFs stay even when both texts are empty, as for Bob, whose body is just
    // "\r\n\r\n\r\n". Text such as "A|B" passes through unchanged.
    const std::vector<Case> cases{
        {{"Ann", "ann@example.org", 45000, "100 days quit", "Great going Ann!", 3},
         "My name is Alex\nI quit 30 days ago.",
         {"100 days quit", "Great going Ann!\r\n\r\n\r\nMy name is Alex\nI quit 30 days ago.",
          "ann@example.org", "", "", "/images/assorted/party.gif"}},
        // Recipients go as written; the mail program splits and resolves them.
        {{"Bob", "a@x.org; b@x.org,,c@x.org", 45000, "One year", "", 4},
         "",
         {"One year", "\r\n\r\n\r\n", "a@x.org; b@x.org,,c@x.org", "", "",
          "/images/assorted/party.gif"}},
        // Without an address the user adds one in the mail program.
        {{"Cy", "", 45000, "", "A|B", 0},
         "x",
         {"", "A|B\r\n\r\n\r\nx", "", "", "", "/images/assorted/party.gif"}},
    };
    for (const Case& c : cases) {
        const MailMessage mail =
            CongratulationMail(c.Due, c.TodayText, "/images/assorted/party.gif");
        // Names the quitter in any failure that follows.
        SCOPED_TRACE(c.Due.Who);
        EXPECT_EQ(mail.Subject, c.Mail.Subject);
        EXPECT_EQ(mail.Body, c.Mail.Body);
        EXPECT_EQ(mail.To, c.Mail.To);
        EXPECT_EQ(mail.Cc, "");
        EXPECT_EQ(mail.Bcc, "");
        EXPECT_EQ(mail.Attachments, c.Mail.Attachments);
    }
}

} // namespace
} // namespace ashtally
