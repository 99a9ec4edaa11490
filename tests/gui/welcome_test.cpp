// The welcome of a first start: from the start to the user's own figures in five actions.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include <gmock/gmock.h>

#include "gui/countedit.h"
#include "gui/currencyedit.h"
#include "gui/desktopformats.h"
#include "gui/maincontext.h"
#include "gui/quittersmodel.h"
#include "guifixture.h"
#include "pagewalk.h"
#include "platform/systemclock.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;

class WelcomeTest : public GuiFixture {
protected:
    QWidget& Welcome() const { return Get<QWidget>("Welcome"); }
    bool WelcomeShown() const { return Welcome().isVisibleTo(m_form.get()); }
    QString Stats() const { return Get<QPlainTextEdit>("lblStats").toPlainText(); }

    // What the user does, one action at a time: typing into a field reached by the Tab key,
    // which selects what the field holds, or clicking a button.
    void Type(const char* field, const QString& text) {
        ++m_actions;
        QWidget& widget = Get<QWidget>(field);
        widget.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&widget, text);
    }
    void Click(const char* button) {
        ++m_actions;
        QTest::mouseClick(&Get<QPushButton>(button), Qt::LeftButton);
    }

    int m_actions = 0;
};

TEST_F(WelcomeTest, AFirstStartWelcomesWithTheDefaultsOfANewEntry) {
    Start();
    ASSERT_TRUE(WelcomeShown());
    // Above the Today text, which says so until the user's own values are in.
    EXPECT_LT(Welcome().y(), Get<QWidget>("lblStats").y());
    EXPECT_EQ(Stats(), "I have not quit yet.");
    EXPECT_EQ(Get<QLineEdit>("edWelcomeName").text(), "User");
    const QDateTime quit = ToQDateTime(m_form->User()->QuitDate);
    EXPECT_EQ(Get<QDateEdit>("edWelcomeDate").date(), QDate(2027, 6, 11));
    EXPECT_EQ(Get<QDateEdit>("edWelcomeDate").displayFormat(), FullYearDateFormat());
    EXPECT_TRUE(Get<QDateEdit>("edWelcomeDate").calendarPopup());
    EXPECT_EQ(Get<QTimeEdit>("edWelcomeTime").time(), QTime(12, 0));
    EXPECT_EQ(Get<CountEdit>("edWelcomeCigPerDay").Count(), 40u);
    EXPECT_EQ(Get<CountEdit>("edWelcomeCigPerPack").Count(), 20u);
    EXPECT_EQ(Get<CurrencyEdit>("edWelcomePrice").Money(), 10000);
    // Every field is reached by its letter and named for a screen reader, beside the page's own.
    ExpectMnemonicsWithoutClashes(*m_form);
    ExpectAccessibleNames(Welcome());

    // "Now" is one click away.
    m_clock.Set(At(2026, 12, 11, 10, 45));
    Click("btnWelcomeNow");
    EXPECT_EQ(Get<QDateEdit>("edWelcomeDate").date(), QDate(2026, 12, 11));
    EXPECT_EQ(Get<QTimeEdit>("edWelcomeTime").time(), QTime(10, 45));
    EXPECT_TRUE(m_errors.Messages.isEmpty()) << m_errors.Messages.join('\n').toStdString();
}

TEST_F(WelcomeTest, FiveActionsFromTheStartToOnesOwnFigures) {
    Start();
    Type("edWelcomeName", "Zoe");
    Type("edWelcomeDate", FullYearDateText(QDate(2026, 12, 1)));
    Type("edWelcomeCigPerDay", "20");
    Type("edWelcomePrice", "8");
    Click("btnWelcomeApply");
    EXPECT_LE(m_actions, 5);

    // Quit ten days ago at noon, twenty a day at 8 a pack of 20.
    const Quitter& user = *m_form->User();
    EXPECT_EQ(user.Name, "Zoe");
    EXPECT_EQ(user.QuitDate, At(2026, 12, 1, 12));
    EXPECT_EQ(user.CigPerDay, 20u);
    EXPECT_EQ(user.CigPerPack, 20u);
    EXPECT_EQ(user.CostPerPack, 80000);
    EXPECT_FALSE(WelcomeShown());
    EXPECT_THAT(Stats().toStdString(), HasSubstr("My name is Zoe"));
    EXPECT_THAT(Stats().toStdString(), HasSubstr("(9 days)"));
    EXPECT_THAT(Stats().toStdString(), HasSubstr("I've not smoked 199 death sticks"));

    // The milestones are made anew for the new quit, the selector and "Me" show the entry.
    EXPECT_FALSE(m_form->Context().Mile.MilestonesDirty);
    EXPECT_GT(m_form->Context().Mile.List.Size(), 0u);
    EXPECT_EQ(Get<QComboBox>("cbBuddyBox").currentText(), "Zoe");
    Select(kMe);
    EXPECT_EQ(Get<QLineEdit>("edName").text(), "Zoe");
    EXPECT_EQ(Get<CountEdit>("edCigPerDay").Count(), 20u);
    EXPECT_TRUE(m_errors.Messages.isEmpty()) << m_errors.Messages.join('\n').toStdString();

    // A folder that holds a quitters file is no first start.
    ASSERT_TRUE(Close());
    Start();
    EXPECT_FALSE(WelcomeShown());
    EXPECT_EQ(m_form->User()->Name, "Zoe");
}

TEST_F(WelcomeTest, AFolderWithAQuittersFileIsNeverWelcomed) {
    for (const std::string& quitters : {std::string(), std::string("\"Alex\"\r\n")}) {
        WriteDataFile("buddies.csv", quitters);
        Start();
        EXPECT_FALSE(WelcomeShown()) << quitters;
        m_form.reset();
    }
}

} // namespace
} // namespace ashtally::testing
