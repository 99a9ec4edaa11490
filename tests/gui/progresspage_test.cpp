// The Progress page: the chart's data for the quitter and range chosen, its markers and bars,
// the table, the saved pictures and the share card; and the share card in the congratulation
// mail.
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTableView>
#include <QToolTip>

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "gui/journalstore.h"
#include "gui/maincontext.h"
#include "gui/pages/emailpage.h"
#include "gui/pages/progresspage.h"
#include "gui/progresschartview.h"
#include "gui/sharecarddialog.h"
#include "gui/sidebar.h"
#include "guifixture.h"
#include "render/sharecard.h"
#include "stats/statistics.h"

namespace ashtally::testing {
namespace {

class ProgressPageTest : public GuiFixture {
protected:
    ProgressPage& Page() const { return Get<ProgressPage>("TabProgress"); }
    void SelectProgress() { Select(Side().FindItem(QStringLiteral("Progress"))); }
    void ChooseRange(ProgressRange range) {
        Get<QComboBox>("cbProgressRange").setCurrentIndex(static_cast<int>(range));
    }
    QChart& MainChart() const { return *Get<QChartView>("ProgressChart").chart(); }
    QChart& CravingsChart() const { return *Get<QChartView>("CravingsChart").chart(); }
    template <class Series = QXYSeries>
    Series& SeriesOf(QChart& chart, const char* name) const {
        auto* series = chart.findChild<Series*>(QString::fromLatin1(name));
        if (series == nullptr) {
            throw std::logic_error(std::string("the chart has no ") + name);
        }
        return *series;
    }
    QList<QPointF> Points(const char* name) const { return SeriesOf(MainChart(), name).points(); }
    const Quitter& User() const { return *m_form->User(); }
    // A picture's distinct colours, a few thousand pixels sampled: a flat picture has one or two.
    static std::size_t Colours(const QImage& image) {
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7) {
                colours.insert(image.pixel(x, y));
            }
        }
        return colours.size();
    }
};

// Ten years quit: the chart runs from the quit moment to now a point a day, solid, and on ahead
// dotted, the two lines meeting at now.
TEST_F(ProgressPageTest, TheUsersQuitDayByDayToNowAndOnAhead) {
    WriteQuitters(Now() - 3652);
    Start();
    SelectProgress();
    EXPECT_EQ(Title(), "Progress");
    EXPECT_EQ(Get<QStackedWidget>("Notebook").currentIndex(), TMainForm::PageProgress);
    EXPECT_EQ(Get<QComboBox>("cbProgressBuddy").currentText(), "Alex");
    EXPECT_EQ(Get<QComboBox>("cbProgressRange").currentText(), "All");

    const ProgressChart& data = Page().Data();
    ASSERT_EQ(data.Past.size(), 3653u);
    const QList<QPointF> money = Points("MoneyPast");
    ASSERT_EQ(money.size(), 3653);
    EXPECT_EQ(Points("CigarettesPast").size(), 3653);
    EXPECT_EQ(Points("LifePast").size(), 3653);
    EXPECT_EQ(money.front(), QPointF(User().QuitDate, 0));
    EXPECT_EQ(money.back().x(), Now());
    EXPECT_DOUBLE_EQ(money.back().y(), MoneyToDouble(MoneySavedAt(User(), Now(), 3)));
    EXPECT_DOUBLE_EQ(Points("CigarettesPast").back().y(), 20 * 3652.0);
    EXPECT_DOUBLE_EQ(Points("LifePast").back().y(), 20 * 3652.0 * 5 / 1440);

    const QList<QPointF> ahead = Points("MoneyFuture");
    ASSERT_EQ(static_cast<std::size_t>(ahead.size()), data.Future.size());
    EXPECT_EQ(ahead.front(), money.back());
    EXPECT_EQ(SeriesOf(MainChart(), "MoneyPast").pen().style(), Qt::SolidLine);
    EXPECT_EQ(SeriesOf(MainChart(), "MoneyFuture").pen().style(), Qt::DotLine);
    auto& time = *MainChart().findChild<QCategoryAxis*>(QStringLiteral("TimeAxis"));
    EXPECT_EQ(time.min(), User().QuitDate);
    EXPECT_EQ(time.max(), data.Span.To);
    EXPECT_FALSE(time.categoriesLabels().isEmpty());
}

// The range switch redraws the chart: the past month, the next year, a buddy's chart.
TEST_F(ProgressPageTest, TheRangeSwitchRedrawsTheChart) {
    WriteQuitters(Now() - 400);
    Start();
    SelectProgress();
    ChooseRange(ProgressRange::Month);
    EXPECT_EQ(Points("MoneyPast").size(), 31); // 11 November to 11 December, both included
    EXPECT_TRUE(Points("MoneyFuture").isEmpty());
    EXPECT_EQ(Points("MoneyPast").front().x(), Now() - 30);

    ChooseRange(ProgressRange::Year);
    EXPECT_EQ(Points("MoneyPast").size(), 366);

    ChooseRange(ProgressRange::NextYear);
    EXPECT_TRUE(Points("MoneyPast").isEmpty());
    EXPECT_EQ(Points("MoneyFuture").size(), 366);
    EXPECT_EQ(Points("MoneyFuture").front().x(), Now());
    EXPECT_TRUE(Points("NowLine").isEmpty()) << "nothing before now to divide from";

    ChooseRange(ProgressRange::All);
    EXPECT_EQ(Points("NowLine"), (QList<QPointF>{{Now(), 0}, {Now(), 1}}));
    Get<QComboBox>("cbProgressBuddy").setCurrentIndex(2); // Bob quit on 23 June 2023
    EXPECT_EQ(Points("MoneyPast").front().x(), 45100.0);
}

// The quitter's milestones sit on the time axis and tell their short text on a hover; the
// recovery's steps make a band above them, filled once reached.
TEST_F(ProgressPageTest, MilestonesAndRecoveryAsMarkersOnTheTimeAxis) {
    WriteQuitters(Now() - 20);
    Start();
    SelectProgress();
    const ProgressChart& data = Page().Data();
    // One day of life regained every 14.4 days, 500 cigarettes every 25 days, a month: within
    // 20 days back and 30 ahead there are several, none of them Ann's or Bob's.
    ASSERT_GE(data.Milestones.size(), 2u);
    const QList<QPointF> markers = Points("MilestoneMarkers");
    ASSERT_EQ(static_cast<std::size_t>(markers.size()), data.Milestones.size());
    for (qsizetype i = 0; i < markers.size(); ++i) {
        EXPECT_EQ(markers[i].x(), data.Milestones[static_cast<std::size_t>(i)].Moment);
        EXPECT_GE(markers[i].x(), data.Span.From);
        EXPECT_LE(markers[i].x(), data.Span.To);
    }
    // The list the Milestones page shows has the same rows for the days it holds.
    const TDateTime listFrom = Now() - 5;
    for (const ChartMilestone& milestone : data.Milestones) {
        if (milestone.Moment < listFrom) {
            continue;
        }
        const bool inList =
            std::any_of(m_form->Context().Mile.List.begin(), m_form->Context().Mile.List.end(),
                        [&](const Milestone& row) {
                            return row.Who == "Alex" && row.When == milestone.Moment &&
                                   row.ShortText == milestone.Text;
                        });
        EXPECT_TRUE(inList) << milestone.Text;
    }

    auto& milestoneSeries = SeriesOf<QScatterSeries>(MainChart(), "MilestoneMarkers");
    emit milestoneSeries.hovered(markers[1], true);
    EXPECT_TRUE(QToolTip::text().endsWith(QString::fromStdString(data.Milestones[1].Text)))
        << QToolTip::text().toStdString();

    const auto reached = std::count_if(data.Health.begin(), data.Health.end(),
                                       [](const ChartHealthMark& mark) { return mark.Reached; });
    EXPECT_EQ(Points("HealthReached").size(), reached);
    EXPECT_EQ(Points("HealthAhead").size(), static_cast<qsizetype>(data.Health.size()) - reached);
    EXPECT_GT(reached, 0);
    EXPECT_EQ(Points("HealthReached").front().x(), User().QuitDate + 20.0 / 1440);
}

// The cravings of each week as bars under the chart: beaten ones, and the smoked ones on top.
TEST_F(ProgressPageTest, TheWeeksCravingsAsBars) {
    WriteQuitters(Now() - 20);
    Start();
    SelectProgress();
    ChooseRange(ProgressRange::Month);
    JournalEntry craving;
    craving.Who = "Alex";
    craving.Moment = Now() - 1;
    JournalEntry smoked = craving;
    smoked.Resisted = false;
    m_form->Context().Journal.Log({craving, craving, smoked});

    const ProgressChart& data = Page().Data();
    ASSERT_EQ(data.Cravings.size(), 4u);
    EXPECT_EQ(data.Cravings.back(), (CravingWeek{At(2026, 12, 7), 2, 1}));
    auto& beaten = SeriesOf<QAreaSeries>(CravingsChart(), "CravingsBeaten");
    auto& smokedBars = SeriesOf<QAreaSeries>(CravingsChart(), "CravingsSmoked");
    const QList<QPointF> beatenLine = beaten.upperSeries()->points();
    ASSERT_EQ(beatenLine.size(), 4 * 4);
    // The last week's bar: from its Monday's first tenth to its ninth tenth, two high.
    EXPECT_EQ(beatenLine[12], QPointF(At(2026, 12, 7) + 0.7, 0));
    EXPECT_EQ(beatenLine[13], QPointF(At(2026, 12, 7) + 0.7, 2));
    EXPECT_EQ(smokedBars.upperSeries()->points()[13].y(), 3);
    EXPECT_EQ(smokedBars.lowerSeries()->points()[13].y(), 2);
    EXPECT_THAT(Get<QLabel>("lblCravingsLegend").text().toStdString(),
                ::testing::HasSubstr("Cravings a week (at most 3)"));
    emit beaten.hovered(QPointF(At(2026, 12, 9), 1), true);
    EXPECT_EQ(QToolTip::text(), "Week of 7 Dec 2026: 2 beaten, 1 smoked");
    // Under the same dates as the chart above.
    EXPECT_DOUBLE_EQ(CravingsChart().plotArea().left(), MainChart().plotArea().left());
    EXPECT_DOUBLE_EQ(CravingsChart().plotArea().width(), MainChart().plotArea().width());
}

// "Show as table" gives the same figures as rows, for a screen reader.
TEST_F(ProgressPageTest, TheFiguresAsATable) {
    WriteQuitters(Now() - 10);
    Start();
    SelectProgress();
    ChooseRange(ProgressRange::All);
    auto& table = Get<QTableView>("ProgressTable");
    EXPECT_EQ(Get<QStackedWidget>("ProgressStack").currentWidget(),
              Find<QWidget>("ProgressChartView"));
    Get<QCheckBox>("cbProgressTable").setChecked(true);
    EXPECT_EQ(Get<QStackedWidget>("ProgressStack").currentWidget(), &table);

    const QAbstractItemModel& model = *table.model();
    const ProgressChart& data = Page().Data();
    ASSERT_EQ(static_cast<std::size_t>(model.rowCount()),
              data.Past.size() + data.Future.size() - 1);
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column) {
        headers << model.headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headers, (QStringList{"Date", "Money saved", "Cigarettes not smoked",
                                    "Life regained (days)"}));
    // Ten days quit, at 20 a day: 200 cigarettes, 1,000 minutes of life.
    const int now = static_cast<int>(data.Past.size()) - 1;
    EXPECT_EQ(model.index(now, 0).data().toString(), "11 Dec 2026");
    EXPECT_EQ(model.index(now, 1).data().toString(), "$50.02");
    EXPECT_EQ(model.index(now, 2).data().toString(), "200");
    EXPECT_EQ(model.index(now, 3).data().toString(), "0.7");
    EXPECT_EQ(model.index(now + 1, 0).data().toString(), "12 Dec 2026 (ahead)");
}

TEST_F(ProgressPageTest, SavesTheChartAsAPictureOrADrawing) {
    WriteQuitters(Now() - 100);
    Start();
    SelectProgress();
    const QString folder = QString::fromStdString(DataFolder());
    Page().SavePicture(folder + QStringLiteral("progress.png"));
    const QImage picture(folder + QStringLiteral("progress.png"));
    const QSize shown = Get<ProgressChartView>("ProgressChartView").size();
    EXPECT_EQ(picture.size(), shown * 2) << "twice the screen's pixels";
    EXPECT_GT(Colours(picture), 8u);

    Page().SavePicture(folder + QStringLiteral("progress.svg"));
    QFile drawing(folder + QStringLiteral("progress.svg"));
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray svg = drawing.readAll();
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline"));

    EXPECT_THROW(Page().SavePicture(folder + QStringLiteral("no-such-folder/progress.png")),
                 EFileError);
}

// The share card: 1200 x 630, the figures over a picture, saved as PNG or copied as a picture.
TEST_F(ProgressPageTest, TheShareCardAtItsSizeSavedAndCopied) {
    WriteQuitters(Now() - 100);
    Start();
    const QImage card = ProgramShareCard(m_form->Context(), User());
    EXPECT_EQ(card.size(), QSize(1200, 630));
    EXPECT_GT(Colours(card), 50u) << "text drawn over the picture";

    ShareCardDialog dialog(card);
    const QString file = QString::fromStdString(DataFolder()) + QStringLiteral("card.png");
    dialog.SaveCard(file);
    EXPECT_EQ(QImage(file).size(), QSize(1200, 630));
    dialog.CopyCard();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1200, 630));

    const ShareCardFigures figures = ShareCard::FiguresOf(m_form->Context().Stats(), User(), Now());
    EXPECT_EQ(figures.Name, "Alex");
    EXPECT_EQ(figures.Days, "100");
    EXPECT_EQ(figures.Money, "$502.06");
    EXPECT_EQ(figures.Cigarettes, "2,000");
    EXPECT_EQ(figures.Life, "6 days");
    EXPECT_EQ(figures.HealthLabel, "Already reached:");
    EXPECT_EQ(figures.Health.toStdString(),
              m_form->Context().Stats().Health.Titles[5]); // circulation, two weeks on
}

// A card of one who has not quit yet says so, and shows what comes first.
TEST_F(ProgressPageTest, TheShareCardBeforeTheQuit) {
    WriteQuitters(Now() + 3);
    Start();
    const ShareCardFigures figures = ShareCard::FiguresOf(m_form->Context().Stats(), User(), Now());
    EXPECT_TRUE(figures.Since.startsWith("quits on ")) << figures.Since.toStdString();
    EXPECT_EQ(figures.Days, "0");
    EXPECT_EQ(figures.Money, "$0.00");
    EXPECT_EQ(figures.Life, "0 minutes");
    EXPECT_EQ(figures.HealthLabel, "Coming next:");
    EXPECT_EQ(ShareCard::Render(figures, QImage()).size(), QSize(1200, 630));
}

// With the option on, the congratulation mail carries the share card of the milestone's quitter
// instead of a random picture.
TEST_F(ProgressPageTest, TheMailCarriesTheShareCardWhenAsked) {
    qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
    WriteQuitters(Now() - 100);
    Start();
    Select(0, 2);
    auto& email = Email();
    auto& list = Get<QListWidget>("EmailBox");
    ASSERT_GT(list.count(), 0);
    Milestone due;
    due.Who = "Alex";
    due.ShortText = "100 days";
    due.LongText = "Well done";

    auto& option = Get<QCheckBox>("cbMailCard");
    EXPECT_FALSE(option.isChecked()) << "off by default";
    EXPECT_TRUE(email.PreparedMail(due).Attachments.ends_with("/assorted/assorted.png"));

    option.setChecked(true);
    const std::string card = email.PreparedMail(due).Attachments;
    EXPECT_EQ(card, m_home.path().toStdString() + "/cache/Ashtally/share-card.png");
    EXPECT_EQ(QImage(QString::fromStdString(card)).size(), QSize(1200, 630));

    // The option is kept with the others.
    ASSERT_TRUE(Close());
    EXPECT_NE(ReadDataFile("options.ini").find("cbMailCard=True"), std::string::npos);
}

// The chart's colours follow the palette and stand out from its base, light and dark.
TEST_F(ProgressPageTest, ColoursLegibleOnALightAndADarkPalette) {
    WriteQuitters(Now() - 100);
    Start();
    SelectProgress();
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            value /= 255;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
               0.0722 * channel(colour.blue());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double x = luminance(a);
        const double y = luminance(b);
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    };
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    for (const QPalette& palette : {QPalette(Qt::white), dark}) {
        Get<ProgressChartView>("ProgressChartView").setPalette(palette);
        const QColor base = palette.color(QPalette::Base);
        EXPECT_EQ(MainChart().backgroundBrush().color(), base);
        for (const char* name : {"MoneyPast", "CigarettesPast", "LifePast"}) {
            EXPECT_GE(contrast(SeriesOf(MainChart(), name).pen().color(), base), 3.0)
                << name << " on " << base.name().toStdString();
        }
        for (const char* name : {"CravingsBeaten", "CravingsSmoked"}) {
            EXPECT_GE(contrast(SeriesOf<QAreaSeries>(CravingsChart(), name).color(), base), 3.0)
                << name << " on " << base.name().toStdString();
        }
    }
}

} // namespace
} // namespace ashtally::testing
