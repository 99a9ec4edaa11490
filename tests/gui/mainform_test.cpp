// The main window as the frame: navigation between the pages, Set Defaults and the options put
// on the window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeView>

#include <gmock/gmock.h>

#include "gui/linklabel.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "gui/quittersmodel.h"
#include "guifixture.h"
#include "settings/options.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;

using MainFormTest = GuiFixture;

// Each side-bar selection sets both the stacked page and the window title.
TEST_F(MainFormTest, TheTitleAndPageFollowTheSideBarAndTheSelectorGoesBackToTheUser) {
    WriteQuitters(Now() - 10);
    Start();
    EXPECT_EQ(Title(), "Today");
    // Moves the selector off index 0, the user, so leaving the page can be seen to reset it.
    Get<QComboBox>("cbBuddyBox").setCurrentIndex(2);

    Select(kLinks);
    EXPECT_EQ(Get<QStackedWidget>("Notebook").currentIndex(), TMainForm::PageLinks);
    EXPECT_EQ(Title(), "Links");
    EXPECT_EQ(Get<QComboBox>("cbBuddyBox").currentIndex(), 0);

    Select(kMilestoneOptions);
    EXPECT_EQ(Get<QStackedWidget>("Notebook").currentIndex(), TMainForm::PageMilSetup);
    EXPECT_EQ(Title(), "Milestone Options");
}

TEST_F(MainFormTest, MeShowsTheEditorAloneWithTheUserAndMyBuddiesBringsTheListBack) {
    WriteQuitters(Now() - 10);
    Start();
    auto& list = Get<QTreeView>("VSTBuddies");
    Select(kMyBuddies);
    // Row 1 of the quitters model is the buddy Ann, which fills the name field with her name.
    list.setCurrentIndex(m_form->Quitters().index(1, 0));
    EXPECT_EQ(Get<QLineEdit>("edName").text(), "Ann");

    // Me shows the buddies page with the user's own record, Alex, and hides the list with its Add
    // and Remove buttons.
    Select(kMe);
    EXPECT_EQ(Get<QStackedWidget>("Notebook").currentIndex(), TMainForm::PageBuddies);
    EXPECT_EQ(Get<QLineEdit>("edName").text(), "Alex");
    EXPECT_TRUE(list.isHidden());
    EXPECT_TRUE(Get<QPushButton>("ButtonAdd").isHidden());
    EXPECT_TRUE(Get<QPushButton>("ButtonRemove").isHidden());

    Select(kMyBuddies);
    EXPECT_FALSE(list.isHidden());
    // Returning to My Buddies selects the first row again rather than Ann's row 1.
    EXPECT_EQ(list.currentIndex().row(), 0);
}

TEST_F(MainFormTest, OnlyTodayMilestonesAndEmailRebuildAListMarkedOutOfDate) {
    WriteQuitters(Now() - 10);
    Start();
    MilestoneState& mile = m_form->Context().Mile;
    EXPECT_FALSE(mile.MilestonesDirty); // built when the window was first shown
    const std::size_t rows = mile.List.Size();
    ASSERT_GT(rows, 0u);

    struct Case {
        std::pair<int, int> Item;
        bool Rebuilds;
    };
    // Only Milestones, the item at (0, 2) and Today clear the flag; the four other pages leave it
    // set.
    for (const Case& c : std::vector<Case>{{kLinks, false},
                                           {kMilestoneOptions, false},
                                           {kProgramOptions, false},
                                           {kMyBuddies, false},
                                           {kMilestones, true},
                                           {{0, 2}, true},
                                           {kToday, true}}) {
        Select(kMe); // a page that rebuilds nothing, so every case below is a real change
        // Setting the flag before each selection makes a rebuild show as the flag turning false.
        mile.MilestonesDirty = true;
        Select(c.Item);
        EXPECT_EQ(mile.MilestonesDirty, !c.Rebuilds) << c.Item.first << "/" << c.Item.second;
    }
    // Rebuilding from unchanged quitters gives the same number of rows as the first build.
    EXPECT_EQ(mile.List.Size(), rows);
}

TEST_F(MainFormTest, SetDefaultsPutsEveryOptionBackButTheQuitReasons) {
    WriteQuitters(Now() - 10);
    Start();
    Get<QSpinBox>("edCigsNum").setValue(42);
    Get<QPlainTextEdit>("memClip").setPlainText("custom <name>");
    Get<QPlainTextEdit>("memQuitReasons").setPlainText("my reasons");
    // Cleared so that the check at the end shows Set Defaults itself marked the milestones out of
    // date.
    m_form->Context().Mile.MilestonesDirty = false;
    // The preview replaces <name> in the clip text with the user's name.
    EXPECT_EQ(Get<QLabel>("lblPrevClip").text(), "custom Alex");

    Get<QPushButton>("buttonSetDef").click();
    // Set Defaults puts the cigarette count back to 500 and the clip text back to one whose
    // preview starts with the user's name.
    EXPECT_EQ(Get<QSpinBox>("edCigsNum").value(), 500);
    EXPECT_THAT(Get<QLabel>("lblPrevClip").text().toStdString(),
                HasSubstr("Alex - Free and Healing for"));
    // The quit reasons survive Set Defaults unchanged.
    EXPECT_EQ(Get<QPlainTextEdit>("memQuitReasons").toPlainText(), "my reasons");
    EXPECT_TRUE(m_form->Context().Mile.MilestonesDirty);
}

TEST_F(MainFormTest, TheLinksTextBecomesUpToSixLinks) {
    struct Case {
        const char* Text;
        std::vector<std::pair<QString, QString>> Links; // caption, target of Link1..Link6
    };
    // Lines may end in \r\n, \r or \n, each taken as one break, and each line fills the next link
    // slot, split into caption and target at its first comma with spaces kept on both sides and
    // later commas left in the target. Example: "a,1\r\n\r\nc,3" puts a in slot 1, leaves slot 2
    // empty for the blank line and puts c in slot 3; lines after the sixth, g and h here, are
    // dropped, and a line with no comma leaves its slot empty.
    const std::vector<Case> cases{
        {"a,1\r\nb,2\r\nc,3\r\nd,4\r\ne,5\r\nf,6\r\ng,7\r\nh,8\r\n",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}}},
        {"a,1\r\n\r\nc,3", {{"a", "1"}, {"", ""}, {"c", "3"}, {"", ""}, {"", ""}, {"", ""}}},
        {"Docs , https://x.org/?a=1,2\rno comma\nlast,/tmp/f.html",
         {{"Docs ", " https://x.org/?a=1,2"},
          {"", ""},
          {"last", "/tmp/f.html"},
          {"", ""},
          {"", ""},
          {"", ""}}},
    };
    // One started window serves all cases; each case writes the links option and applies it again.
    Start();
    for (const Case& c : cases) {
        m_form->Program().Options->SetStr(omemLinks, c.Text);
        // Applying rebuilds all six links from the new text, so slots an earlier case filled come
        // back empty when the new text does not fill them.
        m_form->ApplyOptions();
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string name = "Link" + std::to_string(i + 1);
            const LinkLabel& link = Get<LinkLabel>(name.c_str());
            EXPECT_EQ(link.Caption(), c.Links[i].first) << c.Text << " link " << i + 1;
            EXPECT_EQ(link.Target(), c.Links[i].second) << c.Text << " link " << i + 1;
        }
    }
}

// The Links page follows the links text as it is typed, without waiting for a restart.
TEST_F(MainFormTest, EditingTheLinksTextRebuildsTheLinksPageAtOnce) {
    Start();
    Select(kProgramOptions);
    // Only a newline separates the two lines here.
    Get<QPlainTextEdit>("memLinks")
        .setPlainText("Help,https://example.org/help\nForum,"
                      "https://example.org/forum");
    // No ApplyOptions call comes between the edit and this check: typing in the links text is
    // enough to rebuild the page.
    Select(kLinks);
    EXPECT_EQ(Get<LinkLabel>("Link2").Caption(), "Forum");
    EXPECT_EQ(Get<LinkLabel>("Link2").Target(), "https://example.org/forum");
    // Only two lines were typed, so the third link stays empty.
    EXPECT_EQ(Get<LinkLabel>("Link3").Caption(), "");
}

} // namespace
} // namespace ashtally::testing
