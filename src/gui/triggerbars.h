#pragma once

#include <QWidget>

#include <vector>

#include "stats/journalfigures.h"

namespace ashtally {

// The strongest craving triggers as a small bar chart: one row each, the trigger's name, a bar
// as long as its share of the strongest one's cravings, and the count.
class TriggerBars : public QWidget {
    Q_OBJECT

public:
    // At most this many rows; the weaker triggers are left out.
    static constexpr int kRows = 4;

    explicit TriggerBars(QWidget* parent = nullptr);

    void SetTriggers(std::vector<TriggerFigure> triggers);
    const std::vector<TriggerFigure>& Triggers() const { return m_triggers; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int RowHeight() const;
    int LabelWidth() const;

    std::vector<TriggerFigure> m_triggers;
};

} // namespace ashtally
