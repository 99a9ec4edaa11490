// Where the program finds its pictures and its help: beside itself in a build tree, in the
// share folder when installed; and the sharper copies of the pictures.
#include "gui/programobjects.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/picturefiles.h"
#include "platform/installedfiles.h"
#include "platform/systemclock.h"
#include "util/numberedstrings.h"

namespace ashtally {
namespace {

struct Layout {
    const char* Name;
    bool Beside;    // images/ and the help page beside the program
    bool Installed; // the same in the installed share folder
    bool ExpectInstalled;
};

class ProgramFilesTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

    // A program folder <root>/usr/bin, whose installed share folder is <root>/usr/share/ashtally
    // with the usual folders.
    QString ProgramFolder() const { return m_root.filePath(QStringLiteral("usr/bin")); }

    static void PlaceFiles(const QString& folder) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/images/gold")));
        QFile picture(folder + QStringLiteral("/images/gold/medal.png"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        QFile help(folder + QStringLiteral("/Ashtally.html"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_root;
};

TEST_P(ProgramFilesTest, PicturesAndHelpAreFoundBesideOrInstalled) {
    const Layout& layout = GetParam();
    const QString program = ProgramFolder();
    ASSERT_TRUE(QDir().mkpath(program));
    const QString installed = InstalledDataFolder(program);
    EXPECT_EQ(installed.toStdString(),
              m_root.filePath(QStringLiteral("usr/share/ashtally")).toStdString());
    if (layout.Beside) {
        PlaceFiles(program);
    }
    if (layout.Installed) {
        PlaceFiles(installed);
    }
    const std::string expected = (layout.ExpectInstalled ? installed : program).toStdString() + "/";

    const std::string images = ProgramObjects::FindImagesFolder(program.toStdString() + "/");
    EXPECT_EQ(images, expected + "images/");

    static const SystemClock clock;
    const ProgramObjects objects(clock, EnglishStrings(), RegionalSettings{},
                                 program.toStdString() + "/", images);
    EXPECT_EQ(objects.HelpFolder(), expected);
    const std::vector<std::string>& gold = objects.Pictures(PictureSet::Gold);
    EXPECT_EQ(gold.size(), layout.Beside || layout.Installed ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramFilesTest,
    ::testing::Values(Layout{"BuildTree", true, false, false},
                      Layout{"Installed", false, true, true},
                      // A build tree wins over an installation of another version.
                      Layout{"BothBuildTreeWins", true, true, false},
                      // Nothing anywhere: the program's own folder, where a user would look.
                      Layout{"Neither", false, false, false}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace ashtally

namespace ashtally {
namespace {

// A picture's sharper companion ("name@2x.png") stands in for it on sharp screens and is no
// picture of its own in the set; a file named so without its picture is an ordinary picture.
TEST(SharperPictures, ACompanionStandsInForItsPictureAndIsNoPictureOfItsOwn) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString gold = root.filePath(QStringLiteral("images/gold"));
    ASSERT_TRUE(QDir().mkpath(gold));
    for (const char* name :
         {"medal.png", "medal@2x.png", "cup@2x.png", "star.gif", "star@2x.gif"}) {
        QFile file(gold + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto at = [&gold](const char* name) { return gold + QLatin1Char('/') + name; };

    EXPECT_TRUE(IsSharperCompanion(at("medal@2x.png")));
    EXPECT_TRUE(IsSharperCompanion(at("star@2x.gif")));
    EXPECT_FALSE(IsSharperCompanion(at("cup@2x.png")));
    EXPECT_FALSE(IsSharperCompanion(at("medal.png")));

    EXPECT_EQ(SharperPicture(at("medal.png"), 2.0), at("medal@2x.png"));
    EXPECT_EQ(SharperPicture(at("medal.png"), 1.5), at("medal@2x.png"));
    EXPECT_EQ(SharperPicture(at("medal.png"), 1.0), at("medal.png"));
    EXPECT_EQ(SharperPicture(at("cup@2x.png"), 2.0), at("cup@2x.png"));
    EXPECT_EQ(SharperPicture(at("star.gif"), 2.0), at("star@2x.gif"));
    EXPECT_EQ(PictureScale(at("medal@2x.png")), 2);
    EXPECT_EQ(PictureScale(at("medal.png")), 1);

    const std::string folder = root.path().toStdString() + "/";
    static const SystemClock clock;
    const ProgramObjects program(clock, EnglishStrings(), RegionalSettings{}, folder,
                                 folder + "images/");
    std::vector<std::string> listed = program.Pictures(PictureSet::Gold);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{at("cup@2x.png").toStdString(),
                                                at("medal.png").toStdString(),
                                                at("star.gif").toStdString()}));
}

} // namespace
} // namespace ashtally
