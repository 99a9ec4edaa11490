// The quitters page: the editor of the focused quitter, "Add quit buddy" and "Remove from list".
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/countedit.h"
#include "gui/currencyedit.h"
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
        // setFocus gives the keyboard focus only to a control of the active window, so the form is
        // made active first. Otherwise the key clicks would not count as the user's typing.
        QApplication::setActiveWindow(m_form.get());
        control.setFocus();
        QTest::keyClicks(&control, text);
    }

    // The controls are looked up by object name: the quitters tree, the name editor and the buddy
    // selector.
    QTreeView& List() const { return Get<QTreeView>("VSTBuddies"); }
    QLineEdit& Name() const { return Get<QLineEdit>("edName"); }
    QComboBox& Selector() const { return Get<QComboBox>("cbBuddyBox"); }
};

TEST_F(BuddiesPageTest, OnlyWhatTheUserTypesIntoTheEditorChangesTheQuitter) {
    // The written file gives three quitters, as the checks below show: row 0 is the user's own
    // entry "Alex", row 1 is "Ann" and row 2 is "Bob".
    WriteQuitters(Now() - 10);
    Start();
    Select(kMyBuddies);
    MilestoneState& mile = m_form->Context().Mile;
    // The flag is cleared so that only what follows can set it.
    mile.MilestonesDirty = false;
    List().setCurrentIndex(m_form->Quitters().index(2, 0));
    EXPECT_EQ(Name().text(), "Bob");
    EXPECT_FALSE(mile.MilestonesDirty); // loading is no edit

    // The program setting a control is no edit either.
    QApplication::setActiveWindow(m_form.get());
    // The focus sits on the list and not on the name editor, so setText is a change made by the
    // program, and the quitter keeps "Bob".
    List().setFocus();
    Name().setText("Robert");
    EXPECT_EQ(m_form->Quitters().At(2).Name, "Bob");

    // A single key typed into the focused editor writes the editor's whole text, "Robert!",
    // including the part the program set before.
    Type(Name(), "!");
    EXPECT_EQ(m_form->Quitters().At(2).Name, "Robert!");
    EXPECT_TRUE(mile.MilestonesDirty);
    // The model's column 0 reports the new name as well.
    EXPECT_EQ(m_form->Quitters().data(m_form->Quitters().index(2, 0)).toString(), "Robert!");
    // The selector keeps the old name until it is filled again.
    EXPECT_EQ(Selector().itemText(2), "Bob");

    auto& cigPerDay = Get<CountEdit>("edCigPerDay");
    // The text is selected first, so the typed "12" replaces the old count instead of being added
    // to it.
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
    // Add appends a quitter named "Friend" at row 3 and loads it into the editor. The selector
    // grows to four items and keeps its first item chosen.
    Get<QPushButton>("ButtonAdd").click();
    ASSERT_EQ(m_form->Quitters().Count(), 4);
    EXPECT_EQ(m_form->Quitters().At(3).Name, "Friend");
    EXPECT_EQ(Name().text(), "Friend");
    EXPECT_EQ(Selector().count(), 4);
    EXPECT_EQ(Selector().currentIndex(), 0);
    EXPECT_TRUE(mile.MilestonesDirty);

    QStringList asked;
    bool answer = false;
    // Confirm is replaced by a stub that records each question and returns answer, so no dialog
    // waits for a click.
    Buddies().Confirm = [&](const QString& question) {
        asked.append(question);
        return answer;
    };
    auto& remove = Get<QPushButton>("ButtonRemove");
    List().setCurrentIndex(m_form->Quitters().index(1, 0));
    // With the answer "no", the question names the focused quitter "Ann" and the list keeps all
    // four entries.
    remove.click();
    EXPECT_EQ(asked, QStringList{"Are you sure you want to remove \"Ann\" from list?"});
    EXPECT_EQ(m_form->Quitters().Count(), 4);

    answer = true;
    // With the answer "yes", Ann is removed and Bob moves up to row 1. The focus goes to row 0,
    // and the editor shows "Alex".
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

// Splits a line of the quitters file into its six quoted fields.
std::vector<std::string> Fields(const std::string& line) {
    // Splits only at the "," that separates two quoted fields. The first field keeps its opening
    // quote and the last field keeps its closing quote and anything after it, so "\"a\",\"b\""
    // gives "\"a" and "b\"". An empty line gives no fields.
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = line.find("\",\"", start);
        // When no separator is left, the length passed is npos, so substr takes the rest of the
        // line.
        fields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 3;
    }
    return fields;
}

TEST_F(BuddiesPageTest, TheEditorShowsEveryValueTheFileCanHoldAndAnEditWritesThatFieldOnly) {
    // The buddy holds the extremes of every field: counts of 0 and 4294967295, the largest
    // prices, the first and last moments of the calendar, and a name that is not UTF-8.
    const std::string user = "\"Me\",\"\",\"45000.5\",\"20\",\"20\",\"5\"\r\n";
    // The fields are, in order, name, email, a date and time number, count per day, count per pack
    // and price. The price 100000000000000 comes back as Money 1000000000000000000, ten thousand
    // times the number in the file.
    const std::string buddy =
        "\"\xff\xfe Bob\",\"bob@example.org\",\"2958465.99998843\",\"0\",\"4294967295\","
        "\"100000000000000\"";
    const std::string early = "\"\xc3\x28 Eve\",\"\",\"-693593\",\"4294967295\",\"0\","
                              "\"-100000000000000\"";
    // The lines end in CRLF, and the check at 459 expects these same bytes back.
    WriteDataFile("buddies.csv", user + buddy + "\r\n" + early + "\r\n");
    Start();
    Select(kMyBuddies);
    List().setCurrentIndex(m_form->Quitters().index(1, 0));
    auto& perDay = Get<CountEdit>("edCigPerDay");
    auto& perPack = Get<CountEdit>("edCigPerPack");
    auto& price = Get<CurrencyEdit>("edPricePerPack");
    EXPECT_EQ(perDay.Count(), 0u);
    EXPECT_EQ(perPack.Count(), 4294967295u);
    EXPECT_EQ(perPack.text(), "4294967295");
    EXPECT_EQ(price.Money(), 1000000000000000000);
    EXPECT_EQ(Get<QDateEdit>("edDate").date(), QDate(9999, 12, 31));
    EXPECT_EQ(Get<QTimeEdit>("edTime").time(), QTime(23, 59, 59));
    List().setCurrentIndex(m_form->Quitters().index(2, 0));
    EXPECT_EQ(perDay.Count(), 4294967295u);
    EXPECT_EQ(perPack.Count(), 0u);
    EXPECT_EQ(price.Money(), -1000000000000000000);
    // Closing saves the file, and browsing both buddies without any edit must leave it byte for
    // byte as written, including the names that are not UTF-8.
    ASSERT_TRUE(Close());
    EXPECT_EQ(ReadDataFile("buddies.csv"), user + buddy + "\r\n" + early + "\r\n");

    // Each edit of one control changes its own field of the buddy's line and nothing else.
    struct Case {
        const char* Control;
        std::function<void(QWidget&)> Edit;
        std::size_t Field;
        const char* Written; // the new field, when it is exact
    };
    // Builds an edit that first selects a spin box's whole text so the typed text replaces the
    // value. Plain line edits get the text appended.
    const auto typed = [this](const QString& text) {
        return [this, text](QWidget& control) {
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(&control)) {
                spin->selectAll();
            }
            Type(control, text);
        };
    };
    // Presses Down once in the focused date or time editor. Both cases change field 2, the single
    // field that holds the date and the time.
    const auto stepUp = [this](QWidget& control) {
        QApplication::setActiveWindow(m_form.get());
        control.setFocus();
        QTest::keyClick(&control, Qt::Key_Down);
    };
    const std::vector<Case> cases{
        {"edName", typed("!"), 0, nullptr},
        {"edEmail", typed(".uk"), 1, "bob@example.org.uk"},
        {"edDate", stepUp, 2, nullptr},
        {"edTime", stepUp, 2, nullptr},
        {"edCigPerDay", typed("4294967295"), 3, "4294967295"},
        {"edCigPerPack", typed("0"), 4, "0"},
        {"edPricePerPack", typed("2.5"), 5, "2.5"},
    };
    for (const Case& c : cases) {
        // Each case starts again from a file holding only the user and the buddy, so every edit is
        // compared against the same line.
        WriteDataFile("buddies.csv", user + buddy + "\r\n");
        Start();
        Select(kMyBuddies);
        List().setCurrentIndex(m_form->Quitters().index(1, 0));
        c.Edit(Get<QWidget>(c.Control));
        ASSERT_TRUE(Close());
        const std::string saved = ReadDataFile("buddies.csv");
        ASSERT_TRUE(saved.starts_with(user)) << c.Control;
        const std::vector<std::string> before = Fields(buddy);
        // Takes the saved buddy line plus up to 40 more bytes, which leaves room for a field that
        // grew. Whatever follows the line's end lands in the last piece.
        const std::vector<std::string> after = Fields(saved.substr(user.size(), buddy.size() + 40));
        ASSERT_GE(after.size(), before.size()) << c.Control;
        for (std::size_t field = 0; field < before.size() - 1; ++field) {
            if (field == c.Field) {
                // The edited field must differ. Where Written is set, it must also equal that
                // exact text; the name, date and time cases check only the change.
                EXPECT_NE(after[field], before[field]) << c.Control;
                if (c.Written != nullptr) {
                    EXPECT_EQ(after[field], std::string(c.Written)) << c.Control;
                }
            } else {
                EXPECT_EQ(after[field], before[field]) << c.Control << ", field " << field;
            }
        }
    }
}

} // namespace
} // namespace ashtally::testing
