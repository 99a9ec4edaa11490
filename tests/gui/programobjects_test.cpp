// Where the program finds its pictures and its help: beside itself in a build tree, in the
// share folder when installed.
#include "gui/programobjects.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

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
