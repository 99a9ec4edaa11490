#pragma once

#include <QString>

#include <span>
#include <vector>

#include "gui/pages/notebookpage.h"
#include "stats/health.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QTimer;

namespace ashtally {

class MainContext;

// The body's recovery after quitting for one quitter, chosen in a selector (the user first): each
// step in time order with its title, its benefit, the time after quitting at which the sources
// place it, a progress bar, how far the quitter has come and the sources as links; the line that
// holds at any age at the foot. Refreshed on entering and once a minute while shown.
class HealthPage : public NotebookPage {
    Q_OBJECT

public:
    explicit HealthPage(MainContext& context, QWidget* parent = nullptr);

    // Fills the selector afresh with the user chosen, brings the steps up to date and restarts
    // the minute's refresh.
    void Enter() override;

    // Brings every step up to date for the quitter chosen, at the current time; only while the
    // page is shown.
    void Refresh();

    // How far a step has come, as the page words it: "in 4 days", "between 2 weeks and 3
    // months: under way", "reached on 3 March 2026".
    static QString StageText(const HealthItemState& state, TDateTime now);
    // A time after quitting: "20 minutes", "1 year".
    static QString DurationText(HealthTime time);
    // When the sources place a step: "48 hours", "2 weeks to 3 months", "2 to 15 years".
    static QString SpanText(const HealthItem& item);

protected:
    // The minute's refresh rests while the page is hidden, by another page or a minimised window.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct StepView {
        QWidget* Frame = nullptr;
        QProgressBar* Bar = nullptr;
        QLabel* Stage = nullptr;
        QString Description; // the benefit and the span, for the screen reader
    };

    // The widgets of the step at place i of HealthItems.
    StepView MakeStep(std::size_t i, QWidget* parent);
    QString SourceLinks(std::span<const HealthSource> sources) const;
    static QString WaitText(HealthTime time);

    MainContext& m_context;
    const HealthWords m_words;

    QComboBox* cbHealthBuddy;
    QTimer* HealthTimer;
    std::vector<StepView> m_steps;
};

} // namespace ashtally
