#pragma once

#include <QString>

#include "gui/pages/notebookpage.h"
#include "stats/health.h"
#include "stats/progresschart.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace ashtally {

class MainContext;
class ProgressChartView;
class ProgressTableModel;

// Page 11: a quit made visible. For the quitter chosen in a selector (the user first), the
// money saved, the cigarettes not smoked and the life regained over the range chosen (the past
// month, the past year, all of the quit and on ahead, or the next year), with the quitter's
// milestones and the steps of the recovery on the time axis and the cravings week by week
// below; or all of it as a table. The chart can be saved as a picture, and the quitter's share
// card shown, saved or copied.
class ProgressPage : public NotebookPage {
    Q_OBJECT

public:
    explicit ProgressPage(MainContext& context, QWidget* parent = nullptr);

    // Fills the selector afresh with the user chosen and draws the chart.
    void Enter() override;
    // Draws the chart of the quitter and range chosen at the current time; only while shown.
    void Refresh();

    // What the chart shows now.
    const ProgressChart& Data() const { return m_data; }

    // Writes the chart as it is shown: an SVG drawing when the name ends with ".svg", else a
    // PNG picture at twice the screen's pixels. Raises EFileError where it cannot.
    void SavePicture(const QString& path) const;

    void ButtonSavePictureClick();
    void ButtonShareCardClick();

private:
    void ShowAsTable(bool table);

    MainContext& m_context;
    const HealthWords m_health;
    ProgressChart m_data;
    ProgressTableModel* m_table;

    QComboBox* cbProgressBuddy;
    QComboBox* cbProgressRange;
    QStackedWidget* ProgressStack;
    ProgressChartView* Chart;
    QTableView* ProgressTable;
    QCheckBox* cbProgressTable;
    QPushButton* ButtonSavePicture;
    QPushButton* ButtonShareCard;
};

} // namespace ashtally
