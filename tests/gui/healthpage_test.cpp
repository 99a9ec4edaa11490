// The Health page: the steps of one quitter's recovery, the selector, the sources' links and the
// minute's refresh; and the health milestones' check box.
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gmock/gmock.h>

#include "gui/maincontext.h"
#include "guifixture.h"
#include "stats/health.h"
#include "stats/milestonelist.h"

namespace ashtally::testing {
namespace {

// Takes the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& url) { Opened << url; }
};

class HealthPageTest : public GuiFixture {
protected:
    QComboBox& Selector() const { return Get<QComboBox>("cbHealthBuddy"); }
    QString Stage(int step) const {
        return Get<QLabel>(("lblHealthStage" + std::to_string(step)).c_str()).text();
    }
    int Bar(int step) const {
        return Get<QProgressBar>(("HealthBar" + std::to_string(step)).c_str()).value();
    }
    // The addresses the links of a sources line lead to, in their order.
    QStringList Targets(const char* label) const {
        static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
        QStringList targets;
        for (const auto& match : link.globalMatch(Get<QLabel>(label).text())) {
            targets << match.captured(1);
        }
        return targets;
    }
    // The user's health rows in the milestone list, as their short texts.
    QStringList UsersHealthRows() const {
        QStringList rows;
        for (const Milestone& row : m_form->Context().Mile.List) {
            if (row.Who == "Alex" && row.LongText.starts_with("Well done Alex! ")) {
                rows << QString::fromStdString(row.ShortText);
            }
        }
        return rows;
    }
};

QString Address(HealthSource source) {
    const std::string_view address = SourceInfo(source).Address;
    return QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
}

// The user quit 100 days ago (on 2 September 2026 at 10:30): the first weeks are behind him,
// less coughing is under way, the years lie ahead.
TEST_F(HealthPageTest, TheUsersStepsInTimeOrderWithHowFarEachHasCome) {
    WriteQuitters(Now() - 100);
    Start();
    Select(kHealth);
    EXPECT_EQ(Title(), "Health");
    EXPECT_EQ(Get<QStackedWidget>("Notebook").currentIndex(), TMainForm::PageHealth);
    ASSERT_EQ(Selector().count(), 3);
    EXPECT_EQ(Selector().currentText(), "Alex");

    struct Step {
        int Number;
        QString Title;
        QString Stage;
        int Bar; // of 1000
    };
    const std::vector<Step> steps{
        {1, "Heart rate and blood pressure drop", "reached on 2 September 2026", 1000},
        {3, "Carbon monoxide back to normal", "reached on 5 September 2026", 1000},
        {6, "Circulation and lung function improve", "reached on 2 December 2026", 1000},
        // 70 of the 335 days from one month to twelve.
        {7, "Less coughing and breathlessness", "between 1 and 12 months: under way", 209},
        // 100 of the 365 days to the first year.
        {8, "Added heart-disease risk halved", "in 9 months", 274},
        {9, "Stroke risk down to a non-smoker's", "in 21 months", 137},
        {12, "Heart-disease risk close to a non-smoker's", "in 15 years", 18},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Number);
        const QWidget& frame = Get<QWidget>(("HealthStep" + std::to_string(step.Number)).c_str());
        EXPECT_EQ(frame.accessibleName(), step.Title);
        EXPECT_EQ(frame.focusPolicy(), Qt::StrongFocus);
        EXPECT_THAT(frame.accessibleDescription().toStdString(),
                    ::testing::EndsWith(step.Stage.toStdString()));
        EXPECT_EQ(Stage(step.Number), step.Stage);
        EXPECT_EQ(Bar(step.Number), step.Bar);
    }
    EXPECT_EQ(Get<QLabel>("lblHealthSpan3").text(), "12 hours to 3 days");
    EXPECT_EQ(Get<QLabel>("lblHealthSpan9").text(), "2 to 15 years");
    EXPECT_EQ(Get<QLabel>("lblHealthSpan4").text(), "48 hours");
    EXPECT_THAT(Get<QLabel>("lblHealthAtAnyAge").text().toStdString(),
                ::testing::StartsWith("At any age, quitting lowers the risk"));
}

// The selector lists every quitter, the user first; choosing one shows that quitter's steps, and
// coming back to the page starts again from the user, as the Today selector does.
TEST_F(HealthPageTest, TheSelectorShowsEachQuittersStepsAndComesBackToTheUser) {
    WriteQuitters(Now() - 100);
    Start();
    Select(kHealth);
    QStringList names;
    for (int i = 0; i < Selector().count(); ++i) {
        names << Selector().itemText(i);
    }
    EXPECT_EQ(names, (QStringList{"Alex", "Ann", "Bob"}));

    Selector().setCurrentIndex(1); // Ann quit on 15 March 2023
    EXPECT_EQ(Stage(8), "between 1 and 6 years: under way");
    EXPECT_EQ(Stage(10), "in 15 months");

    Select(kLinks);
    Select(kHealth);
    EXPECT_EQ(Selector().currentText(), "Alex");
    EXPECT_EQ(Stage(8), "in 9 months");
}

// A quitter who has not quit yet: every step ahead, no bar has moved.
TEST_F(HealthPageTest, BeforeTheQuitNothingHasBegun) {
    Start(); // the first start's user quits six months from now
    Select(kHealth);
    for (int step = 1; step <= static_cast<int>(HealthItems().size()); ++step) {
        EXPECT_EQ(Bar(step), 0) << step;
        EXPECT_TRUE(Stage(step).startsWith("in ")) << step;
    }
}

// Refreshed once a minute while the page is shown, never while another page is.
TEST_F(HealthPageTest, TheMinutesRefreshRunsOnlyWhileThePageIsShown) {
    WriteQuitters(Now() - 100);
    Start();
    auto& timer = Get<QTimer>("HealthTimer");
    EXPECT_EQ(timer.interval(), 60000);
    EXPECT_FALSE(timer.isActive());
    Select(kHealth);
    EXPECT_TRUE(timer.isActive());

    // The user's first year comes round while the page is shown.
    m_clock.Set(Now() + 265);
    timer.setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stage(8) == "between 1 and 6 years: under way"; }));

    Select(kToday);
    EXPECT_FALSE(timer.isActive());
}

// The sources with an address are links to it, in the order of the sources; the printed reports
// are named without one. Activating a link asks the desktop to open its address.
TEST_F(HealthPageTest, TheSourcesLeadToTheirAddresses) {
    WriteQuitters(Now() - 100);
    Start();
    Select(kHealth);
    using enum HealthSource;
    EXPECT_EQ(Targets("lblHealthSources1"),
              (QStringList{Address(Who), Address(Acs), Address(Nhs)}));
    EXPECT_EQ(Targets("lblHealthSources10"), QStringList{Address(Acs)});
    EXPECT_THAT(Get<QLabel>("lblHealthSources10").text().toStdString(),
                ::testing::HasSubstr("SG 2004"));
    EXPECT_EQ(Targets("lblHealthAtAnyAgeSources"), QStringList{Address(Who)});
    EXPECT_THAT(Get<QLabel>("lblHealthAtAnyAgeSources").text().toStdString(),
                ::testing::HasSubstr("SG 2020"));
    auto& sources = Get<QLabel>("lblHealthSources2");
    EXPECT_TRUE(sources.textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    emit sources.linkActivated(Targets("lblHealthSources2").front());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.Opened, QList<QUrl>{QUrl(Address(Nhs))});
}

// The health milestones follow their check box, on by default, as the other rules do: at the
// next rebuild, and into options.ini at close.
TEST_F(HealthPageTest, TheHealthMilestonesFollowTheirCheckBox) {
    WriteQuitters(Now() - 100);
    Start();
    auto& box = Get<QCheckBox>("cbHealth");
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(UsersHealthRows(),
              (QStringList{"Less coughing and breathlessness", "Added heart-disease risk halved",
                           "Stroke risk down to a non-smoker's"}));

    box.setChecked(false);
    m_form->Context().Mile.MilestonesDirty = true;
    Select(kMilestones);
    EXPECT_TRUE(UsersHealthRows().isEmpty());
    ASSERT_TRUE(Close());
    EXPECT_THAT(ReadDataFile("options.ini"), ::testing::HasSubstr("\r\ncbHealth=False\r\n"));

    Start();
    EXPECT_FALSE(Get<QCheckBox>("cbHealth").isChecked());
}

} // namespace
} // namespace ashtally::testing

#include "healthpage_test.moc"
