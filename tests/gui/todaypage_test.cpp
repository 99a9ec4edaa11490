// The Today page: the once-a-second text, the picture and the two clipboard commands.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include "gui/errormark.h"
#include "gui/pages/todaypage.h"
#include "gui/picturearea.h"
#include "gui/todayerrorstrip.h"
#include "guifixture.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class TodayPageTest : public GuiFixture {
protected:
    QString Stats() const { return Get<QPlainTextEdit>("lblStats").toPlainText(); }
    QComboBox& Selector() const { return Get<QComboBox>("cbBuddyBox"); }
    PictureArea& Pictures() const { return Get<PictureArea>("PictureArea"); }
};

TEST_F(TodayPageTest, TodayShowsTheSelectedQuittersTextOnlyWhileTheTodayPageIsShown) {
    WriteQuitters(Now() - 10);
    Start();
    EXPECT_THAT(Stats().toStdString(), HasSubstr("My name is Alex"));
    EXPECT_THAT(Stats().toStdString(), HasSubstr("(10 days)"));

    Selector().setCurrentIndex(1);
    Today().TimerTimer();
    EXPECT_THAT(Stats().toStdString(), HasSubstr("My name is Ann"));

    Select(kMilestones);
    m_clock.Set(Now() + 1);
    Today().TimerTimer();
    EXPECT_THAT(Stats().toStdString(), HasSubstr("My name is Ann")); // not refreshed elsewhere

    Select(kToday);
    EXPECT_THAT(Stats().toStdString(), HasSubstr("My name is Alex"));
    EXPECT_THAT(Stats().toStdString(), HasSubstr("(11 days)"));
    EXPECT_TRUE(Get<QTimer>("Timer").isActive());
}

TEST_F(TodayPageTest, BeforeTheQuitDateTheTodayTextSaysSo) {
    Start(); // the first start's user quits six months from now
    EXPECT_EQ(Stats(), "I have not quit yet.");
}

// A broken Today template: the text keeps its last good value, a strip above it leads to the
// template, whose editor is marked; the refresh goes on and each error is told once.
TEST_F(TodayPageTest, ABrokenTodayTemplateIsToldOnceAndWhereWhileTheTextKeepsItsLastGoodValue) {
    WriteQuitters(Now() - 10);
    Start();
    const QString before = Stats();
    const QString syntax = "Today page text, placeholder \"<DiffInHours+>\": Syntax error.";
    Get<QPlainTextEdit>("memStats").setPlainText("Hi <name>, <DiffInHours+> hours");
    // The editor is marked as the template is typed.
    EXPECT_EQ(Get<ErrorMark>("memStatsError").Message(), syntax);
    EXPECT_TRUE(m_errors.Messages.isEmpty());

    for (int tick = 0; tick < 3; ++tick) {
        Today().TimerTimer();
    }
    EXPECT_TRUE(Get<QTimer>("Timer").isActive());
    EXPECT_EQ(m_errors.Messages, QStringList{syntax});
    EXPECT_EQ(Stats(), before);
    auto& strip = Get<TodayErrorStrip>("TodayErrorStrip");
    EXPECT_TRUE(strip.isVisibleTo(m_form.get()));
    EXPECT_EQ(strip.Message(), syntax);
    EXPECT_THAT(Get<QLabel>("lblTodayError").text().toStdString(),
                HasSubstr("The Today text has an error"));

    // Entering the page again tells nothing new; another error is told, once.
    Select(kLinks);
    Select(kToday);
    EXPECT_EQ(m_errors.Messages.size(), 1);
    Get<QPlainTextEdit>("memStats").setPlainText("<nosuchname>");
    Today().TimerTimer();
    Today().TimerTimer();
    EXPECT_EQ(m_errors.Messages.size(), 2);
    EXPECT_EQ(m_errors.Messages.last(), "Today page text, placeholder \"<nosuchname>\": Unknown "
                                        "function or variable \"NOSUCHNAME\".");

    // The strip's link leads to the template.
    emit Get<QLabel>("lblTodayError").linkActivated(QStringLiteral("#setup"));
    EXPECT_EQ(Title(), "Program Options");

    // Mended: the mark and the strip go, and the text counts again.
    Get<QPlainTextEdit>("memStats").setPlainText("<name> quit <TRUNC(DiffInDays)> days ago");
    EXPECT_TRUE(Get<ErrorMark>("memStatsError").Message().isEmpty());
    Select(kToday);
    EXPECT_EQ(Stats(), "Alex quit 10 days ago");
    EXPECT_FALSE(strip.isVisibleTo(m_form.get()));
    EXPECT_EQ(m_errors.Messages.size(), 2);
}

TEST_F(TodayPageTest, TheTodayPictureComesFromTheSetOfTheUsersMonthsQuitCountedFromTomorrow) {
    struct Case {
        double DaysQuit;
        const char* Set;
    };
    for (const Case& c : std::vector<Case>{{-30, "freedom"},
                                           {0, "freedom"},
                                           {29.5, "green"},
                                           {89, "green"},
                                           {90.5, "bronze"},
                                           {334, "silver"},
                                           {365, "gold"}}) {
        WriteQuitters(Now() - c.DaysQuit);
        Start();
        EXPECT_THAT(Pictures().CurrentFile().toStdString(),
                    HasSubstr(std::string("/") + c.Set + ".png"))
            << c.DaysQuit << " days";
        // The picture follows the user, whoever the selector shows.
        Selector().setCurrentIndex(1);
        Today().ChooseTodayPicture();
        EXPECT_THAT(Pictures().CurrentFile().toStdString(),
                    HasSubstr(std::string("/") + c.Set + ".png"));
        m_form.reset();
    }
}

TEST_F(TodayPageTest, AnEmptyPictureSetLeavesTheAreaEmptyAndIsReportedOnce) {
    WriteQuitters(Now() - 10);
    RemovePictures();
    Start();
    EXPECT_EQ(Pictures().Current(), PictureArea::View::None);
    EXPECT_EQ(m_errors.Messages, QStringList{"List index out of bounds (0)"});
    Select(kLinks);
    Select(kToday);
    EXPECT_EQ(m_errors.Messages.size(), 1);
}

TEST_F(TodayPageTest, LoadPictureTakesGifsAsAnimationsStillsAsStillsAndRefusesBrokenFiles) {
    PictureArea area;
    area.resize(400, 200);
    const QString gif = QStringLiteral(ASHTALLY_SOURCE_DIR "/images/assorted/party-confetti.gif");
    const QString still = QStringLiteral(ASHTALLY_SOURCE_DIR "/images/gold/gold-crown.png");
    EXPECT_EQ(area.LoadPicture(gif), PictureArea::View::Animated);
    // The animation takes the largest box of its own proportions, top-left.
    const QSize natural = area.AnimationSize();
    EXPECT_EQ(area.Image2()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(area.Image2()->height(), 200);
    EXPECT_EQ(area.Image2()->width(), qRound(200.0 * natural.width() / natural.height()));

    EXPECT_EQ(area.LoadPicture(still), PictureArea::View::Still);
    EXPECT_FALSE(area.Image1()->pixmap().isNull());

    const QString broken = QString::fromStdString(DataFolder()) + "broken.gif";
    WriteDataFile("broken.gif", "GIF89a but not really");
    EXPECT_EQ(area.LoadPicture(broken), PictureArea::View::None);
    EXPECT_TRUE(area.Image1()->pixmap().isNull());
}

TEST_F(TodayPageTest, TheClipboardTextIsTheUsersAndATemplateErrorBecomesThePreview) {
    WriteQuitters(Now() - 10);
    Start();
    Selector().setCurrentIndex(1);
    Get<QPlainTextEdit>("memClip").setPlainText("<name>: <TRUNC(DiffInDays)>");
    Get<QPushButton>("ButtonCopyStats").click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Alex: 10");

    Get<QPlainTextEdit>("memClip").setPlainText("<1/0>");
    EXPECT_EQ(Get<QLabel>("lblPrevClip").text(), "Floating point division by zero");
    EXPECT_TRUE(m_errors.Messages.isEmpty());

    Get<QAction>("Copytexttoclipboard1").trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Stats());
}

TEST_F(TodayPageTest, QuitterValuesNoFigureCanBeWorkedOutFromAreNamedInPlaceOfTheText) {
    struct Case {
        std::string Line; // the user's line of the quitters file
        std::vector<const char*> Named;
        std::vector<const char*> NotNamed;
    };
    const auto daysAgo = [this](double days) { return std::to_string(Now() - days); };
    const std::string year1000 = std::to_string(EncodeDate(1000, 1, 1));
    const std::vector<Case> cases{
        // Quit in the year 1: the interest of two thousand years outgrows any sum.
        {"\"Alex\",\"\",\"-693593\",\"20\",\"20\",\"5\"",
         {"The figures for Alex cannot be worked out from the quit date 1 Jan 0001."},
         {}},
        // Of the values that would mend it, the one far out of the ordinary is named.
        {"\"Alex\",\"\",\"" + daysAgo(1000) + "\",\"40\",\"20\",\"1000000000000\"",
         {"from the cost of each pack $1,000,000,000,000.00."},
         {"quit date", "cigarettes"}},
        {"\"Alex\",\"\",\"" + daysAgo(1000) + "\",\"4294967295\",\"1\",\"1000000\"",
         {"from 4294967295 cigarettes smoked each day."},
         {"quit date", "pack"}},
        // Each of these alone is too much: both are named.
        {"\"Alex\",\"\",\"" + year1000 + "\",\"20\",\"20\",\"10000000000000\"",
         {"the cost of each pack $10,000,000,000,000.00", "the quit date 1 Jan 1000"},
         {"cigarettes"}},
    };
    for (const Case& c : cases) {
        WriteDataFile("buddies.csv", c.Line + "\r\n");
        Start();
        for (const char* named : c.Named) {
            EXPECT_THAT(Stats().toStdString(), HasSubstr(named)) << c.Line;
        }
        for (const char* notNamed : c.NotNamed) {
            EXPECT_THAT(Stats().toStdString(), Not(HasSubstr(notNamed))) << c.Line;
        }
        // No box from the page, which keeps refreshing, so it mends itself once the value is
        // put right.
        const auto messages = m_errors.Messages.size();
        Today().TimerTimer();
        EXPECT_EQ(m_errors.Messages.size(), messages);
        EXPECT_TRUE(Get<QTimer>("Timer").isActive());
        *m_form->User() = Quitter{"Alex", "", Now() - 10, 20, 20, 50000, 0};
        Today().TimerTimer();
        EXPECT_THAT(Stats().toStdString(), HasSubstr("My name is Alex"));
        m_form.reset();
    }
}

} // namespace
} // namespace ashtally::testing
