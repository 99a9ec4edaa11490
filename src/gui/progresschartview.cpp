/*
 * Draws a quit's progress in two Qt charts stacked in one widget: a main chart with the money,
 * cigarettes and life lines (each split into a past and a future series), a now line and two rows
 * of markers, and under it a strip of weekly craving bars. BuildCharts creates every axis and
 * series once and names it; ApplyColours and Show find them again by those names with findChild,
 * so the names must match in all three. Show keeps its data in m_data, which the hover tips and
 * the key read later, and resizing reruns Show when the room for dates changes. AlignCravings
 * keeps the strip's plot area under the main one, and a palette change reapplies every colour.
 */
#include "gui/progresschartview.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "gui/desktopformats.h"
#include "platform/systemclock.h"
#include "stats/chartscale.h"
#include "util/money.h"
#include "util/moneyformat.h"

namespace ashtally {

namespace {

// The most labels a value axis gets by default; the cravings strip asks for 2.
constexpr int kValueTicks = 5;
// The hidden marker axis is fixed at 0 to 1, so the rows are shares of the plot's height:
// milestones at 3% up, recovery dots at 9%, just above them.
constexpr double kMilestoneRow = 0.03; // on the hidden marker axis, 0 to 1
constexpr double kHealthRow = 0.09;
constexpr double kBarWidth = 0.8; // of a week
// How high up its axis each line reaches at most.
constexpr double kMoneyReach = 0.95;
// Show divides each line's highest value by its share, so the axis is asked for that much: a
// highest of 70 cigarettes asks for an axis up to 100, and 7 days of life for one up to about
// 15.6.
constexpr double kCigarettesReach = 0.7;
constexpr double kLifeReach = 0.45;

// Every colour one drawing needs, worked out afresh from the palette each time it is asked for.
struct ChartColours {
    QColor Money, Cigarettes, Life, Beaten, Smoked, Milestone, Health, Text, Grid, Background;
};

// The lines' colours in two strengths: deep on a light background, light on a dark one, each
// legible against the palette's base colour; the rest comes from the palette itself.
ChartColours ColoursFor(const QPalette& palette) {
    // Lightness runs from 0 to 255, so a base colour below the middle counts as a dark desktop.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    ChartColours colours;
    colours.Money = dark ? QColor(0x81, 0xc7, 0x84) : QColor(0x2e, 0x7d, 0x32);
    colours.Cigarettes = dark ? QColor(0xff, 0xb7, 0x4d) : QColor(0xc4, 0x5a, 0x00);
    colours.Life = dark ? QColor(0x64, 0xb5, 0xf6) : QColor(0x15, 0x65, 0xc0);
    colours.Beaten = dark ? QColor(0x4d, 0xb6, 0xac) : QColor(0x00, 0x89, 0x7b);
    colours.Smoked = dark ? QColor(0xe5, 0x73, 0x73) : QColor(0xc6, 0x28, 0x28);
    colours.Milestone = dark ? QColor(0xff, 0xd5, 0x4f) : QColor(0xb2, 0x6a, 0x00);
    colours.Health = dark ? QColor(0xae, 0xd5, 0x81) : QColor(0x55, 0x8b, 0x2f);
    colours.Text = palette.color(QPalette::Text);
    colours.Background = palette.color(QPalette::Base);
    colours.Grid = palette.color(QPalette::Mid);
    // Alpha 110 of 255 keeps the grid faint behind the lines.
    colours.Grid.setAlpha(110);
    return colours;
}

// Parented to the chart and named, so that findChild on the chart can find the series again later.
template <class Series>
Series* NamedSeries(const char* name, QChart* chart) {
    auto* series = new Series(chart);
    series->setObjectName(QString::fromLatin1(name));
    return series;
}

// Named for the same reason as the series, so that Show and ApplyColours can find the axis by
// name.
template <class Axis>
Axis* NamedAxis(const char* name, QChart* chart) {
    auto* axis = new Axis(chart);
    axis->setObjectName(QString::fromLatin1(name));
    return axis;
}

// With no animation, replacing the data redraws at once instead of easing the points into place.
QChart* MakeChart(const char* name) {
    auto* chart = new QChart;
    chart->setObjectName(QString::fromLatin1(name));
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

QChartView* MakeView(QChart* chart, const char* name, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

// Replaces an axis's labels: the texts at their values, from the first to the last.
void SetLabels(QCategoryAxis* axis, const std::vector<std::pair<double, QString>>& labels,
               double low, double high) {
    // Removes every old label first, so that repeated calls of Show do not pile up labels.
    for (const QString& label : axis->categoriesLabels()) {
        axis->remove(label);
    }
    axis->setStartValue(low);
    for (const auto& [value, text] : labels) {
        // The small tolerance keeps labels that lie on low or high despite rounding; labels
        // outside the range are dropped.
        if (value > low - 1e-9 && value < high + 1e-9) {
            axis->append(text, value);
        }
    }
    axis->setRange(low, high);
}

// Labels at round values from 0 to the highest, for the values of one figure; the axis ends at
// the last label.
double ValueAxis(QCategoryAxis* axis, double highest,
                 const std::function<QString(double value, double step)>& text,
                 int maxTicks = kValueTicks) {
    // The step is the gap between the first two ticks, or 1 when there is only one tick; the
    // axis's range then ends at the last tick, which is also returned.
    const std::vector<double> ticks = ValueTicks(0, highest, maxTicks);
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1;
    std::vector<std::pair<double, QString>> labels;
    for (const double tick : ticks) {
        labels.emplace_back(tick, text(tick, step));
    }
    SetLabels(axis, labels, 0, ticks.back());
    return ticks.back();
}

QString NumberLabel(double value, double step) {
    // Enough decimals to tell steps apart: a step of 0.5 gives ceil(0.301) = 1 decimal, a step of
    // 0.02 gives ceil(1.699) = 2, and any step of 1 or more gives none.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    return QLocale().toString(value, 'f', decimals);
}

// Only the legend entry is hidden; the series is still drawn and still reports hovers.
void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) {
        marker->setVisible(false);
    }
}

// A week's bar, 80% of the week wide, from base up by height, as a line that an area fills.
void AppendBar(QList<QPointF>& line, TDateTime weekStart, double base, double height) {
    // Moments are in days, so a bar starts 0.7 days into its week and ends 5.6 days later, at 6.3,
    // leaving a gap between bars. Its four points go up, across and down, and each bar joins the
    // next at its base.
    const double left = weekStart + 7 * (1 - kBarWidth) / 2;
    const double right = left + 7 * kBarWidth;
    line << QPointF(left, base) << QPointF(left, base + height) << QPointF(right, base + height)
         << QPointF(right, base);
}

} // namespace

// BuildCharts has to run before ApplyColours, which looks up by name the series and axes that
// BuildCharts creates.
ProgressChartView::ProgressChartView(const HealthWords& health, const RegionalSettings& regional,
                                     QWidget* parent)
    : QWidget(parent), m_health(health), m_regional(regional) {
    setObjectName(QStringLiteral("ProgressChartView"));
    m_main = MakeChart("ProgressMainChart");
    m_cravings = MakeChart("ProgressCravingsChart");
    m_mainView = MakeView(m_main, "ProgressChart", this);
    m_cravingsView = MakeView(m_cravings, "CravingsChart", this);
    m_mainView->setMinimumHeight(140);
    m_cravingsView->setMinimumHeight(56);
    m_mainView->setFocusPolicy(Qt::StrongFocus);
    m_mainView->setAccessibleName(tr("Progress chart"));
    m_cravingsView->setAccessibleName(tr("Cravings a week"));
    m_cravingsLegend = new QLabel(this);
    m_cravingsLegend->setObjectName(QStringLiteral("lblCravingsLegend"));
    m_cravingsLegend->setTextFormat(Qt::RichText);
    m_cravingsLegend->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The main chart takes four parts of the height to the strip's one, and the key takes only
    // what its text needs.
    layout->addWidget(m_mainView, 4);
    layout->addWidget(m_cravingsView, 1);
    layout->addWidget(m_cravingsLegend);

    BuildCharts();
    ApplyColours();
    // Both the main plot area moving and the strip being resized realign the strip under the main
    // chart.
    connect(m_main, &QChart::plotAreaChanged, this, &ProgressChartView::AlignCravings);
    connect(m_cravings, &QGraphicsWidget::geometryChanged, this, &ProgressChartView::AlignCravings);
}

// The main chart gets the time axis below, money on the left, cigarettes and life on the right,
// and a hidden 0 to 1 axis for the now line and the markers. The strip gets a hidden time axis and
// a count axis.
void ProgressChartView::BuildCharts() {
    QChart* chart = m_main;
    auto* time = NamedAxis<QCategoryAxis>("TimeAxis", chart);
    auto* money = NamedAxis<QCategoryAxis>("MoneyAxis", chart);
    auto* cigarettes = NamedAxis<QCategoryAxis>("CigarettesAxis", chart);
    auto* life = NamedAxis<QCategoryAxis>("LifeAxis", chart);
    auto* markers = NamedAxis<QValueAxis>("MarkerAxis", chart);
    for (QCategoryAxis* axis : {time, money, cigarettes, life}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }
    // Only the money axis draws horizontal grid lines; two more sets of grid lines from the right
    // axes would not line up with them.
    cigarettes->setGridLineVisible(false);
    life->setGridLineVisible(false);
    // Fixed at 0 to 1, so that a now line from 0 to 1 spans the plot's full height whatever the
    // figures are.
    markers->setRange(0, 1);
    markers->setVisible(false);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);
    chart->addAxis(cigarettes, Qt::AlignRight);
    chart->addAxis(life, Qt::AlignRight);
    chart->addAxis(markers, Qt::AlignLeft);

    // Each series is added to the chart before its axes are attached, as QChart needs.
    const auto addLine = [&](const char* name, const QString& title, QAbstractAxis* axis) {
        auto* series = NamedSeries<QLineSeries>(name, chart);
        series->setName(title);
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(axis);
        TellOnHover(series);
        return series;
    };
    addLine("MoneyPast", tr("Money saved"), money);
    addLine("CigarettesPast", tr("Cigarettes not smoked"), cigarettes);
    addLine("LifePast", tr("Life regained (days)"), life);
    // The future series have no title and are hidden from the legend, so each figure appears there
    // once, under its solid line.
    for (QLineSeries* future : {addLine("MoneyFuture", QString(), money),
                                addLine("CigarettesFuture", QString(), cigarettes),
                                addLine("LifeFuture", QString(), life)}) {
        HideFromLegend(chart, future);
    }
    // The now line is on the marker axis, which makes its height independent of the figures.
    HideFromLegend(chart, addLine("NowLine", QString(), markers));

    const auto addMarkers = [&](const char* name, const QString& title,
                                QScatterSeries::MarkerShape shape) {
        auto* series = NamedSeries<QScatterSeries>(name, chart);
        series->setName(title);
        series->setMarkerShape(shape);
        series->setMarkerSize(10);
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(markers);
        TellOnHover(series);
        return series;
    };
    // The markers are told apart in the key under the bars, which has room to wrap; the
    // legend keeps its width for the three lines.
    for (QScatterSeries* marks :
         {addMarkers("MilestoneMarkers", tr("Milestones"), QScatterSeries::MarkerShapeTriangle),
          addMarkers("HealthReached", tr("Recovery"), QScatterSeries::MarkerShapeCircle),
          addMarkers("HealthAhead", tr("Recovery"), QScatterSeries::MarkerShapeCircle)}) {
        HideFromLegend(chart, marks);
    }
    chart->legend()->setAlignment(Qt::AlignTop);

    // The cravings: two areas shaped as bars, the smoked ones stacked on the beaten ones.
    QChart* bars = m_cravings;
    // The strip's time axis is hidden and gets the same range as the main time axis in Show, so
    // its bars sit under the dates above.
    auto* barTime = NamedAxis<QValueAxis>("CravingsTimeAxis", bars);
    auto* count = NamedAxis<QCategoryAxis>("CravingsAxis", bars);
    count->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The strip is too low for labels; its grid lines and the key's highest week tell the
    // scale, a hover the week's counts.
    count->setLabelsVisible(false);
    barTime->setVisible(false);
    bars->addAxis(barTime, Qt::AlignBottom);
    bars->addAxis(count, Qt::AlignLeft);
    bars->legend()->setVisible(false);
    // Each bar area fills under its own upper line. Only the smoked area has a lower line, which
    // Show lays along the top of the beaten bars so the smoked part stacks on them; the beaten
    // area has no lower line and fills down to the axis.
    for (const char* name : {"CravingsBeaten", "CravingsSmoked"}) {
        auto* upper = new QLineSeries(bars);
        auto* area = NamedSeries<QAreaSeries>(name, bars);
        area->setUpperSeries(upper);
        if (std::string_view(name) == "CravingsSmoked") {
            area->setLowerSeries(new QLineSeries(bars));
        }
        bars->addSeries(area);
        area->attachAxis(barTime);
        area->attachAxis(count);
        // Hovers on the bars go to ShowWeekTip, which finds the week from the hovered time.
        connect(area, &QAreaSeries::hovered, this,
                [this](const QPointF& point, bool entered) { ShowWeekTip(point, entered); });
    }
}

// The loop first gives every axis the text colour; the three figure axes are then given their
// lines' colours, so this order must stay or the axes would lose their colours. ShowKey runs last
// because the key's text holds the colours.
void ProgressChartView::ApplyColours() {
    const ChartColours colours = ColoursFor(palette());
    for (QChart* chart : {m_main, m_cravings}) {
        chart->setBackgroundBrush(colours.Background);
        chart->setBackgroundPen(Qt::NoPen);
        chart->legend()->setLabelColor(colours.Text);
        for (QAbstractAxis* axis : chart->axes()) {
            axis->setLabelsColor(colours.Text);
            axis->setLinePenColor(colours.Grid);
            axis->setGridLineColor(colours.Grid);
        }
    }
    const auto axis = [this](const char* name) {
        return m_main->findChild<QAbstractAxis*>(QString::fromLatin1(name));
    };
    const auto series = [](QChart* chart, const char* name) {
        return chart->findChild<QAbstractSeries*>(QString::fromLatin1(name));
    };
    const auto line = [&](const char* name, const QColor& colour, Qt::PenStyle style) {
        // Solid lines are drawn slightly thicker than the dotted and dashed ones.
        QPen pen(colour, style == Qt::SolidLine ? 2.2 : 1.8, style, Qt::RoundCap);
        // The cast relies on BuildCharts having created a line series under every name used here.
        static_cast<QXYSeries*>(series(m_main, name))->setPen(pen);
    };
    line("MoneyPast", colours.Money, Qt::SolidLine);
    line("MoneyFuture", colours.Money, Qt::DotLine);
    line("CigarettesPast", colours.Cigarettes, Qt::SolidLine);
    line("CigarettesFuture", colours.Cigarettes, Qt::DotLine);
    line("LifePast", colours.Life, Qt::SolidLine);
    line("LifeFuture", colours.Life, Qt::DotLine);
    line("NowLine", colours.Text, Qt::DashLine);
    axis("MoneyAxis")->setLabelsColor(colours.Money);
    axis("CigarettesAxis")->setLabelsColor(colours.Cigarettes);
    axis("LifeAxis")->setLabelsColor(colours.Life);

    const auto markers = [&](const char* name, const QColor& fill, const QColor& border) {
        auto* scatter = static_cast<QScatterSeries*>(series(m_main, name));
        scatter->setColor(fill);
        scatter->setBorderColor(border);
    };
    // The recovery steps already reached are filled with the health colour; those ahead are
    // hollow, with the background inside and a health-coloured border.
    markers("MilestoneMarkers", colours.Milestone, colours.Background);
    markers("HealthReached", colours.Health, colours.Background);
    markers("HealthAhead", colours.Background, colours.Health);

    const auto bar = [&](const char* name, const QColor& colour) {
        auto* area = static_cast<QAreaSeries*>(series(m_cravings, name));
        area->setColor(colour);
        // No outline: it would run along the foot of the bars and from one bar to the next.
        area->setPen(Qt::NoPen);
    };
    bar("CravingsBeaten", colours.Beaten);
    bar("CravingsSmoked", colours.Smoked);
    ShowKey();
}

// The signs are coloured spans in rich text. The highest week is read from m_data, so before the
// first Show the key says at most 0.
void ProgressChartView::ShowKey() {
    const ChartColours colours = ColoursFor(palette());
    const auto sign = [](const char* entity, const QColor& colour) {
        return QStringLiteral("<span style=\"color:%1\">%2</span>")
            .arg(colour.name(), QString::fromLatin1(entity));
    };
    int highest = 0;
    for (const CravingWeek& week : m_data.Cravings) {
        highest = std::max(highest, week.Beaten + week.Smoked);
    }
    m_cravingsLegend->setText(
        tr("%1 milestones %2 recovery, filled once reached. Cravings a week (at most %3): "
           "%4 beaten %5 smoked")
            .arg(sign("&#9650;", colours.Milestone), sign("&#9679;", colours.Health),
                 QLocale().toString(highest), sign("&#9632;", colours.Beaten),
                 sign("&#9632;", colours.Smoked)));
}

// The data and the first day of the week are kept so that resizeEvent can redraw with them and the
// tips can search them.
void ProgressChartView::Show(const ProgressChart& data, int firstDayOfWeek) {
    m_data = data;
    m_firstDayOfWeek = firstDayOfWeek;
    const double from = data.Span.From;
    // The range lasts at least an hour (1/24 of a day): a span that starts and ends at the same
    // moment still gives the axes a range of one hour.
    const double to = std::max(data.Span.To, from + 1.0 / 24);

    // Every figure's line up to now and ahead.
    double highestMoney = 0;
    double highestCigarettes = 0;
    double highestLife = 0;
    // The past and future series of one figure are filled in turn; the highest value is taken over
    // both, so that the axis also has room for the dotted line ahead.
    const auto fill = [&](const char* past, const char* future,
                          const std::function<double(const ProgressPoint&)>& value,
                          double& highest) {
        for (const auto& [name, points] :
             {std::pair{past, &data.Past}, std::pair{future, &data.Future}}) {
            QList<QPointF> line;
            line.reserve(static_cast<qsizetype>(points->size()));
            for (const ProgressPoint& point : *points) {
                line.append(QPointF(point.Moment, value(point)));
                highest = std::max(highest, line.back().y());
            }
            // Each series gets all its points in one replace call, which drops the previous data.
            m_main->findChild<QXYSeries*>(QString::fromLatin1(name))->replace(line);
        }
    };
    fill(
        "MoneyPast", "MoneyFuture",
        [](const ProgressPoint& p) { return MoneyToDouble(p.MoneySaved); }, highestMoney);
    fill(
        "CigarettesPast", "CigarettesFuture", [](const ProgressPoint& p) { return p.Cigarettes; },
        highestCigarettes);
    // Minutes to days: 2880 minutes give 2 days.
    fill(
        "LifePast", "LifeFuture", [](const ProgressPoint& p) { return p.LifeMinutes / 1440; },
        highestLife);

    const auto category = [this](const char* name) {
        return m_main->findChild<QCategoryAxis*>(QString::fromLatin1(name));
    };
    // All three grow with the time quit, so on axes of the same shape their lines would lie on
    // top of one another: each axis leaves its line another share of headroom, and the three
    // end at different heights, each read against its own axis.
    ValueAxis(category("MoneyAxis"), highestMoney / kMoneyReach,
              [this](double value, double) { return MoneyLabel(value, m_regional); });
    ValueAxis(category("CigarettesAxis"), highestCigarettes / kCigarettesReach, NumberLabel);
    ValueAxis(category("LifeAxis"), highestLife / kLifeReach, NumberLabel);

    // The count is kept so that resizeEvent can tell when a new width has room for a different
    // number of dates.
    const int maxDates = DateLabelCount();
    m_dateLabels = maxDates;
    // The unit the ticks were spaced by decides how precise each date label is (see DateLabel).
    const DateTicks ticks = MakeDateTicks(from, to, maxDates, firstDayOfWeek);
    std::vector<std::pair<double, QString>> dates;
    for (const TDateTime moment : ticks.Moments) {
        dates.emplace_back(moment, DateLabel(moment, ticks.Unit));
    }
    SetLabels(category("TimeAxis"), dates, from, to);

    // Now, where the solid lines end and the dotted ones begin.
    QList<QPointF> now;
    // The now line is drawn only when there are both past and future points, at the first future
    // point's moment; otherwise it is cleared by replacing it with no points.
    if (!data.Past.empty() && !data.Future.empty()) {
        now << QPointF(data.Future.front().Moment, 0) << QPointF(data.Future.front().Moment, 1);
    }
    m_main->findChild<QXYSeries*>(QStringLiteral("NowLine"))->replace(now);

    QList<QPointF> milestones;
    for (const ChartMilestone& milestone : data.Milestones) {
        milestones << QPointF(milestone.Moment, kMilestoneRow);
    }
    m_main->findChild<QXYSeries*>(QStringLiteral("MilestoneMarkers"))->replace(milestones);
    QList<QPointF> reached;
    QList<QPointF> ahead;
    for (const ChartHealthMark& mark : data.Health) {
        (mark.Reached ? reached : ahead) << QPointF(mark.Moment, kHealthRow);
    }
    m_main->findChild<QXYSeries*>(QStringLiteral("HealthReached"))->replace(reached);
    m_main->findChild<QXYSeries*>(QStringLiteral("HealthAhead"))->replace(ahead);

    // The cravings, week by week.
    QList<QPointF> beaten;
    QList<QPointF> smokedTop;
    QList<QPointF> smokedBase;
    double highestWeek = 0;
    // A week of 3 beaten and 2 smoked gives a beaten bar from 0 to 3, and a smoked bar with its
    // top outline at 5 and its lower outline at 3, so the smoked part fills from 3 to 5.
    for (const CravingWeek& week : data.Cravings) {
        AppendBar(beaten, week.Start, 0, week.Beaten);
        AppendBar(smokedTop, week.Start, week.Beaten, week.Smoked);
        AppendBar(smokedBase, week.Start, week.Beaten, 0);
        // The highest week counts beaten and smoked together, the full height of its stacked bar.
        highestWeek = std::max(highestWeek, static_cast<double>(week.Beaten + week.Smoked));
    }
    auto* beatenArea = m_cravings->findChild<QAreaSeries*>(QStringLiteral("CravingsBeaten"));
    auto* smokedArea = m_cravings->findChild<QAreaSeries*>(QStringLiteral("CravingsSmoked"));
    beatenArea->upperSeries()->replace(beaten);
    smokedArea->upperSeries()->replace(smokedTop);
    smokedArea->lowerSeries()->replace(smokedBase);
    // The same from..to as the main time axis; AlignCravings then gives both plots the same left
    // edge and width.
    m_cravings->findChild<QValueAxis*>(QStringLiteral("CravingsTimeAxis"))->setRange(from, to);
    // Whole cravings, at least a step of one; two steps, for the bars' low strip.
    ValueAxis(
        m_cravings->findChild<QCategoryAxis*>(QStringLiteral("CravingsAxis")),
        std::max(highestWeek, 2.0),
        [](double value, double) { return QLocale().toString(std::lround(value)); }, 2);

    // Run again because the highest week in the key may have changed.
    ShowKey();

    // What the chart shows, for a screen reader: the figures now, or at the end of the range.
    const std::vector<ProgressPoint>& latest = data.Past.empty() ? data.Future : data.Past;
    if (!latest.empty()) {
        m_mainView->setAccessibleDescription(FiguresTip(latest.back().Moment));
    }
    // Aligned here as well, because a redraw may move the main plot area.
    AlignCravings();
}

// A failed conversion from a double formats as 0.
QString ProgressChartView::MoneyLabel(double amount, const RegionalSettings& regional) {
    const std::optional<Money> fixed = MoneyFromDouble(amount);
    QString text = QString::fromStdString(FormatMoney(fixed.value_or(0), regional));
    // A round amount reads better without its zero cents.
    if (std::fmod(amount, 1.0) == 0) {
        text.replace(QString::fromStdString(regional.DecimalSeparator) + QStringLiteral("00"),
                     QString());
    }
    return text;
}

QString ProgressChartView::DateLabel(TDateTime moment, DateTickUnit unit) {
    const QDate date = ToQDateTime(moment).date();
    // Day and week ticks fall through to the short regional date; monthly ticks show the short
    // month and year, and yearly ticks only the year.
    switch (unit) {
    case DateTickUnit::Day:
    case DateTickUnit::Week:
        break;
    case DateTickUnit::Month:
        return QLocale().toString(date, QStringLiteral("MMM yyyy"));
    case DateTickUnit::Year:
        return QString::number(date.year());
    }
    return ShortDateText(date);
}

// Both lists must be sorted by moment. In each list lower_bound finds the first point at or after
// the moment, and that point and the one before it are both candidates; the candidate nearest the
// moment wins, with ties going to the one found first, so past points win ties. With no points at
// all the tip is empty.
QString ProgressChartView::FiguresTip(TDateTime moment) const {
    const std::vector<ProgressPoint>& past = m_data.Past;
    const std::vector<ProgressPoint>& future = m_data.Future;
    const auto before = [](const ProgressPoint& point, TDateTime m) { return point.Moment < m; };
    const ProgressPoint* nearest = nullptr;
    for (const std::vector<ProgressPoint>* points : {&past, &future}) {
        const auto found = std::lower_bound(points->begin(), points->end(), moment, before);
        // At the start of a list the one before does not exist, so the found point is checked
        // twice.
        for (auto at : {found, found == points->begin() ? found : found - 1}) {
            if (at != points->end() &&
                (nearest == nullptr ||
                 std::fabs(at->Moment - moment) < std::fabs(nearest->Moment - moment))) {
                nearest = &*at;
            }
        }
    }
    if (nearest == nullptr) {
        return {};
    }
    const QDateTime when = ToQDateTime(nearest->Moment);
    return tr("%1: %2 saved, %3 cigarettes not smoked, %4 days of life regained")
        .arg(ShortDateText(when.date()),
             QString::fromStdString(FormatMoney(nearest->MoneySaved, m_regional)),
             QLocale().toString(std::llround(nearest->Cigarettes)),
             QLocale().toString(nearest->LifeMinutes / 1440, 'f', 1));
}

// Leaving a series hides the tip. Which list is searched depends on the hovered series' name:
// milestones, recovery steps (for both recovery series), or otherwise the figures nearest the
// hovered time.
void ProgressChartView::ShowTip(const QXYSeries* series, const QPointF& point, bool entered) {
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    QString tip;
    const QString name = series->objectName();
    if (name == QLatin1String("MilestoneMarkers")) {
        const auto found = std::min_element(m_data.Milestones.begin(), m_data.Milestones.end(),
                                            [&](const ChartMilestone& a, const ChartMilestone& b) {
                                                return std::fabs(a.Moment - point.x()) <
                                                       std::fabs(b.Moment - point.x());
                                            });
        if (found != m_data.Milestones.end()) {
            tip = ShortDateText(ToQDateTime(found->Moment).date()) + QStringLiteral(": ") +
                  QString::fromStdString(found->Text);
        }
    } else if (name.startsWith(QLatin1String("Health"))) {
        // The recovery search covers every step, reached or ahead, not only those of the hovered
        // series.
        const auto found = std::min_element(
            m_data.Health.begin(), m_data.Health.end(),
            [&](const ChartHealthMark& a, const ChartHealthMark& b) {
                return std::fabs(a.Moment - point.x()) < std::fabs(b.Moment - point.x());
            });
        if (found != m_data.Health.end()) {
            tip = ShortDateText(ToQDateTime(found->Moment).date()) + QStringLiteral(": ") +
                  QString::fromStdString(m_health.Titles[found->Item]);
        }
    } else {
        tip = FiguresTip(point.x());
    }
    // An empty tip, for example from empty data, shows nothing.
    if (!tip.isEmpty()) {
        QToolTip::showText(QCursor::pos(), tip, m_mainView);
    }
}

// The lambda keeps the series so that ShowTip can tell which series was hovered by its name.
void ProgressChartView::TellOnHover(QXYSeries* series) {
    connect(series, &QXYSeries::hovered, this, [this, series](const QPointF& point, bool entered) {
        ShowTip(series, point, entered);
    });
}

// A week is found when the hovered time falls in [Start, Start + 7); every point of a drawn bar
// lies inside its week, between 0.7 and 6.3 days in.
void ProgressChartView::ShowWeekTip(const QPointF& point, bool entered) {
    const auto week =
        std::find_if(m_data.Cravings.begin(), m_data.Cravings.end(), [&](const CravingWeek& w) {
            return point.x() >= w.Start && point.x() < w.Start + 7;
        });
    if (!entered || week == m_data.Cravings.end()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(),
                       tr("Week of %1: %2 beaten, %3 smoked")
                           .arg(ShortDateText(ToQDateTime(week->Start).date()),
                                QLocale().toString(week->Beaten), QLocale().toString(week->Smoked)),
                       m_cravingsView);
}

// Returns early until the main chart has been laid out and has a plot area. The strip then takes
// the main plot's left edge and width, leaving 6 pixels above and below: a view 56 pixels high
// gives a plot 44 pixels high, and the height never falls below 1 pixel.
void ProgressChartView::AlignCravings() {
    const QRectF main = m_main->plotArea();
    if (main.width() <= 0) {
        return;
    }
    const QRectF frame(QPointF(0, 0), m_cravingsView->size());
    m_cravings->setPlotArea(
        QRectF(main.left(), 6, main.width(), std::max(frame.height() - 12, 1.0)));
}

// A palette change, such as switching between a light and a dark desktop, recolours everything,
// the key included.
void ProgressChartView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        ApplyColours();
    }
}

// Show runs again only when the date count changes: widths of 440 and 500 both give 4 dates, but
// at 550 there is room for 5.
void ProgressChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A wider chart has room for more dates.
    if (DateLabelCount() != m_dateLabels) {
        Show(m_data, m_firstDayOfWeek);
    }
    AlignCravings();
}

// One date per 110 pixels, never fewer than 2: a width of 200 still gives 2.
int ProgressChartView::DateLabelCount() const {
    return std::max(2, width() / 110);
}

} // namespace ashtally
