// The quitters page: the editor of the focused quitter, "Add quit buddy" and "Remove from list".
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include "gui/maincontext.h"
#include "gui/pages/buddiespage.h"
#include "gui/quittersmodel.h"
#include "guifixture.h"

namespace ashtally::testing {
namespace {

class BuddiesPageTest : public GuiFixture {
protected:
    // Types into an editor control as the user does: focused, key by key.
    void Type(QWidget& control, const QString& text) {
        QApplication::setActiveWindow(m_form.get());
        control.setFocus();
        QTest::keyClicks(&control, text);
    }

    QTreeView& List() const { return Get<QTreeView>("VSTBuddies"); }
    QLineEdit& Name() const { return Get<QLineEdit>("edName"); }
    QComboBox& Selector() const { return Get<QComboBox>("cbBuddyBox"); }
};

TEST_F(BuddiesPageTest, OnlyWhatTheUserTypesIntoTheEditorChangesTheQuitter) {
    WriteQuitters(Now() - 10);
    Start();
    Select(kMyBuddies);
    MilestoneState& mile = m_form->Context().Mile;
    mile.MilestonesDirty = false;
    List().setCurrentIndex(m_form->Quitters().index(2, 0));
    EXPECT_EQ(Name().text(), "Bob");
    EXPECT_FALSE(mile.MilestonesDirty); // loading is no edit

    // The program setting a control is no edit either.
    QApplication::setActiveWindow(m_form.get());
    List().setFocus();
    Name().setText("Robert");
    EXPECT_EQ(m_form->Quitters().At(2).Name, "Bob");

    Type(Name(), "!");
    EXPECT_EQ(m_form->Quitters().At(2).Name, "Robert!");
    EXPECT_TRUE(mile.MilestonesDirty);
    EXPECT_EQ(m_form->Quitters().data(m_form->Quitters().index(2, 0)).toString(), "Robert!");
    // The selector keeps the old name until it is filled again.
    EXPECT_EQ(Selector().itemText(2), "Bob");

    auto& cigPerDay = Get<QSpinBox>("edCigPerDay");
    cigPerDay.selectAll();
    Type(cigPerDay, QStringLiteral("12"));
    EXPECT_EQ(m_form->Quitters().At(2).CigPerDay, 12u);
}

TEST_F(BuddiesPageTest, AddQuitBuddyAppendsAFriendAndRemoveAsksFirst) {
    WriteQuitters(Now() - 10);
    Start();
    Select(kMyBuddies);
    MilestoneState& mile = m_form->Context().Mile;
    mile.MilestonesDirty = false;
    Get<QPushButton>("ButtonAdd").click();
    ASSERT_EQ(m_form->Quitters().Count(), 4);
    EXPECT_EQ(m_form->Quitters().At(3).Name, "Friend");
    EXPECT_EQ(Name().text(), "Friend");
    EXPECT_EQ(Selector().count(), 4);
    EXPECT_EQ(Selector().currentIndex(), 0);
    EXPECT_TRUE(mile.MilestonesDirty);

    QStringList asked;
    bool answer = false;
    Buddies().Confirm = [&](const QString& question) {
        asked.append(question);
        return answer;
    };
    auto& remove = Get<QPushButton>("ButtonRemove");
    List().setCurrentIndex(m_form->Quitters().index(1, 0));
    remove.click();
    EXPECT_EQ(asked, QStringList{"Are you sure you want to remove \"Ann\" from list?"});
    EXPECT_EQ(m_form->Quitters().Count(), 4);

    answer = true;
    remove.click();
    ASSERT_EQ(m_form->Quitters().Count(), 3);
    EXPECT_EQ(m_form->Quitters().At(1).Name, "Bob");
    EXPECT_EQ(List().currentIndex().row(), 0);
    EXPECT_EQ(Name().text(), "Alex");
    EXPECT_EQ(Selector().count(), 3);

    // The user's own entry is never removed, and nobody is asked.
    remove.click();
    EXPECT_EQ(m_form->Quitters().Count(), 3);
    EXPECT_EQ(asked.size(), 2);
}

} // namespace
} // namespace ashtally::testing
