#pragma once

#include <QString>
#include <QWidget>

#include "stats/chartscale.h"
#include "stats/health.h"
#include "stats/progresschart.h"
#include "util/regional.h"

class QChart;
class QChartView;
class QLabel;
class QPointF;
class QXYSeries;

namespace ashtally {

// The Progress page's picture of a quit: above, the money saved, the cigarettes not smoked and
// the life regained over time (solid up to now, dotted ahead) on three axes coloured like their
// lines, the quitter's milestones as triangles on the time axis and the steps of the recovery as
// a band of dots just above them (filled once reached), a hover on any of them telling what it
// is; below, the week's cravings as bars, beaten and smoked in two colours, on the same time
// axis. Colours come from the palette, so the chart reads on a light and on a dark desktop;
// dates and amounts are in the user's regional formats.
class ProgressChartView : public QWidget {
    Q_OBJECT

public:
    ProgressChartView(const HealthWords& health, const RegionalSettings& regional,
                      QWidget* parent = nullptr);

    // Draws the chart of the data; the weeks begin on firstDayOfWeek (1 Monday to 7 Sunday).
    void Show(const ProgressChart& data, int firstDayOfWeek);

    QChartView* MainView() const { return m_mainView; }
    QChartView* CravingsView() const { return m_cravingsView; }

    // An axis label: a round amount of money, in the regional format without the cents when
    // they are 0; a count; a date, as precise as the axis's step needs.
    static QString MoneyLabel(double amount, const RegionalSettings& regional);
    static QString DateLabel(TDateTime moment, DateTickUnit unit);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildCharts();
    void ApplyColours();
    // The cravings' plot area under the main one, so that one week sits under the same dates.
    void AlignCravings();
    // A hover on the series tells what is there (ShowTip).
    void TellOnHover(QXYSeries* series);
    void ShowTip(const QXYSeries* series, const QPointF& point, bool entered);
    void ShowWeekTip(const QPointF& point, bool entered);
    // The key under the bars: the markers' signs and the bars' colours, and the highest week.
    void ShowKey();
    QString FiguresTip(TDateTime moment) const;
    // How many dates the time axis has room for.
    int DateLabelCount() const;

    const HealthWords& m_health;
    const RegionalSettings& m_regional;
    ProgressChart m_data;
    int m_firstDayOfWeek = 1;
    int m_dateLabels = 0;

    QChartView* m_mainView;
    QChartView* m_cravingsView;
    QChart* m_main;
    QChart* m_cravings;
    QLabel* m_cravingsLegend;
};

} // namespace ashtally
