// The Milestone Options page: every change reaches the milestones, a rule switched off greys
// out its settings, and a broken text is marked where it is.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <gmock/gmock.h>

#include <functional>

#include "gui/currencyedit.h"
#include "gui/errormark.h"
#include "gui/maincontext.h"
#include "guifixture.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;

// Adds to the shared GUI fixture access to the form's milestone state and a count of built rows
// whose short text contains a given string.
class MilestoneOptionsTest : public GuiFixture {
protected:
    MilestoneState& Mile() const { return m_form->Context().Mile; }

    // A substring match, so "days" also counts rows containing "days quit".
    std::size_t RowsWith(const std::string& text) const {
        std::size_t rows = 0;
        for (const Milestone& row : Mile().List) {
            rows += row.ShortText.find(text) != std::string::npos ? 1 : 0;
        }
        return rows;
    }
};

TEST_F(MilestoneOptionsTest, EveryChangeOfASettingMarksTheMilestoneListOutOfDate) {
    WriteQuitters(Now() - 10);
    Start();
    struct Case {
        const char* Control;
        std::function<void()> Change;
    };
    // Each setting is changed once through its control as a user would: check box clicks, spin box
    // values, a money amount and a rule text.
    const std::vector<Case> cases{
        {"cbDo72", [this] { Get<QCheckBox>("cbDo72").click(); }},
        {"cbHealth", [this] { Get<QCheckBox>("cbHealth").click(); }},
        {"edCigsNum", [this] { Get<QSpinBox>("edCigsNum").setValue(300); }},
        {"edMoneyCount", [this] { Get<CurrencyEdit>("edMoneyCount").SetMoney(500000); }},
        {"edInterest", [this] { Get<QDoubleSpinBox>("edInterest").setValue(1); }},
        {"edMinCig", [this] { Get<QDoubleSpinBox>("edMinCig").setValue(7); }},
        {"edMonthNum", [this] { Get<QSpinBox>("edMonthNum").setValue(2); }},
        {"edYear", [this] { Get<QLineEdit>("edYear").setText("<DiffInYears>"); }},
    };
    for (const Case& c : cases) {
        // Entering Milestones rebuilds the list and clears the flag, so each case starts clean and
        // the flag set after the change comes from that change alone.
        Select(kMilestones);
        ASSERT_FALSE(Mile().MilestonesDirty);
        Select(kMilestoneOptions);
        c.Change();
        EXPECT_TRUE(Mile().MilestonesDirty) << c.Control;
        // Entering Milestones again rebuilds and clears it.
        Select(kMilestones);
        EXPECT_FALSE(Mile().MilestonesDirty) << c.Control;
    }

    // What the list shows follows: the days rule switched off takes its rows away.
    ASSERT_GT(RowsWith("days quit"), 0u);
    Select(kMilestoneOptions);
    // cbDays starts checked and no case above touched it, so this click switches the rule off.
    Get<QCheckBox>("cbDays").click();
    Select(kMilestones);
    EXPECT_EQ(RowsWith("days quit"), 0u);
    // None of the changes produced a reported error.
    EXPECT_TRUE(m_errors.Messages.isEmpty()) << m_errors.Messages.join('\n').toStdString();
}

TEST_F(MilestoneOptionsTest, ARuleSwitchedOffGreysOutItsStepAndItsText) {
    Start();
    struct Case {
        const char* Rule;
        std::vector<const char*> Governed;
    };
    const std::vector<Case> cases{
        {"cbDo72", {"edDo72"}},
        {"cbDoCigs", {"edCigsNum", "edDoCigs"}},
        {"cbMoney", {"edMoneyCount", "edMoney"}},
        {"cbLife", {"edLifeNum", "Label7", "edLife"}},
        {"cbDays", {"edDaysNum", "edDays"}},
        {"cbMonths", {"edMonthNum", "edMonths"}},
        {"cbYear", {"edYear"}},
    };
    for (const Case& c : cases) {
        auto& rule = Get<QCheckBox>(c.Rule);
        // Every rule starts checked, so the first click switches it off and the second back on.
        ASSERT_TRUE(rule.isChecked()) << c.Rule;
        rule.click();
        for (const char* name : c.Governed) {
            EXPECT_FALSE(Get<QWidget>(name).isEnabled()) << c.Rule << " " << name;
        }
        rule.click();
        for (const char* name : c.Governed) {
            EXPECT_TRUE(Get<QWidget>(name).isEnabled()) << c.Rule << " " << name;
        }
    }
    // The settings the statistics share stay open whatever the rules.
    Get<QCheckBox>("cbMoney").click();
    Get<QCheckBox>("cbLife").click();
    EXPECT_TRUE(Get<QWidget>("edInterest").isEnabled());
    EXPECT_TRUE(Get<QWidget>("edMinCig").isEnabled());
}

// A broken rule text is marked beside it as it is typed, named by the rule's check box; the
// rebuild that meets it tells it once, however often the pages of milestones are entered.
TEST_F(MilestoneOptionsTest, ABrokenRuleTextIsMarkedByTheRulesNameAndToldOnce) {
    WriteQuitters(Now() - 10);
    Start();
    Select(kMilestoneOptions);
    // The message names the rule by its check box text, then "every", then the placeholder and the
    // parser's error.
    const QString message = "Days quit, every, placeholder \"<DiffInDays+>\": Syntax error.";
    // The mark follows the text as it changes, without leaving the page.
    Get<QLineEdit>("edDays").setText("<DiffInDays+> days|well done");
    EXPECT_EQ(Get<ErrorMark>("edDaysError").Message(), message);
    // isVisibleTo judges visibility relative to the form, so it holds whether or not the window
    // itself is on screen.
    EXPECT_TRUE(Get<ErrorMark>("edDaysError").isVisibleTo(m_form.get()));
    Get<QLineEdit>("edDo72").setText("<nope>");
    EXPECT_EQ(Get<ErrorMark>("edDo72Error").Message(),
              "First 72 hours not smoked, placeholder \"<nope>\": Unknown function or variable "
              "\"NOPE\".");
    // A valid text clears the message, so only the days rule is still broken when the lists are
    // rebuilt below.
    Get<QLineEdit>("edDo72").setText("<DiffInHours> hours");
    EXPECT_TRUE(Get<ErrorMark>("edDo72Error").Message().isEmpty());

    // Milestones, Today and the item at (0, 2) each try a rebuild, yet m_errors gets the message
    // only once.
    Select(kMilestones);
    Select(kToday);
    Select(0, 2);
    EXPECT_EQ(m_errors.Messages, QStringList{message});
    // The failed rebuild leaves the list marked out of date.
    EXPECT_TRUE(Mile().MilestonesDirty);

    Select(kMilestoneOptions);
    // Removing the + makes the placeholder valid again.
    Get<QLineEdit>("edDays").setText("<DiffInDays> days|well done");
    EXPECT_FALSE(Get<ErrorMark>("edDaysError").isVisibleTo(m_form.get()));
    Select(kMilestones);
    // The rebuild now succeeds, clears the flag and brings the days rows back, with no second
    // message recorded.
    EXPECT_FALSE(Mile().MilestonesDirty);
    EXPECT_GT(RowsWith("days"), 0u);
    EXPECT_EQ(m_errors.Messages.size(), 1);
}

} // namespace
} // namespace ashtally::testing
