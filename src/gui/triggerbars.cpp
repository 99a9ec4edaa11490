/*
 * Draws up to kRows craving triggers as labelled bars scaled to the first trigger's count, the
 * list's head being taken as the strongest. SetTriggers stores the rows, builds the tooltip and
 * repaints; the size hints and paintEvent share RowHeight and LabelWidth for their layout.
 */
#include "gui/triggerbars.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

#include "gui/journaltexts.h"

namespace ashtally {

TriggerBars::TriggerBars(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TriggerBars"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TriggerBars::SetTriggers(std::vector<TriggerFigure> triggers) {
    // Rows past kRows are dropped here, so paintEvent and the tooltip see at most four.
    if (triggers.size() > static_cast<std::size_t>(kRows)) {
        triggers.resize(kRows);
    }
    m_triggers = std::move(triggers);
    QStringList tip;
    for (const TriggerFigure& trigger : m_triggers) {
        tip << tr("%1: %2 cravings, strength %3 on average")
                   .arg(JournalTexts::TriggerText(trigger.Trigger))
                   .arg(trigger.Cravings)
                   .arg(QLocale().toString(trigger.AverageStrength, 'f', 1));
    }
    setToolTip(tip.join(QLatin1Char('\n')));
    update();
}

int TriggerBars::RowHeight() const {
    return fontMetrics().height() + 4;
}

int TriggerBars::LabelWidth() const {
    int width = 0;
    // Measured over every trigger kind, not just those shown, so the label column keeps its width
    // as the figures change.
    for (const CravingTrigger trigger : kCravingTriggers) {
        width =
            std::max(width, fontMetrics().horizontalAdvance(JournalTexts::TriggerText(trigger)));
    }
    return width;
}

QSize TriggerBars::sizeHint() const {
    // Label, an 8-pixel gap and 90 pixels of bar; the height is for kRows rows even when fewer are
    // shown.
    return {LabelWidth() + 8 + 90, RowHeight() * kRows};
}

QSize TriggerBars::minimumSizeHint() const {
    return {LabelWidth() + 8 + 60, RowHeight() * kRows};
}

void TriggerBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    if (m_triggers.empty()) {
        painter.setPen(colours.color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         tr("No cravings logged yet."));
        return;
    }
    // The label column takes at most half the widget; longer names are elided below.
    const int labelWidth = std::min(LabelWidth(), width() / 2);
    const int rowHeight = RowHeight();
    const int strongest = m_triggers.front().Cravings;
    const int countWidth = fontMetrics().horizontalAdvance(QString::number(strongest)) + 6;
    // Width 300, labels 100 and a count column of 20 leave 300-100-8-20 = 172 pixels of bar.
    const int barSpace = std::max(1, width() - labelWidth - 8 - countWidth);
    int top = 0;
    for (const TriggerFigure& trigger : m_triggers) {
        const QRect label(0, top, labelWidth, rowHeight);
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(JournalTexts::TriggerText(trigger.Trigger),
                                                  Qt::ElideRight, labelWidth));
        // With 172 pixels and a strongest count of 12, a trigger of 3 gets 172*3/12 = 43; the
        // 3-pixel floor keeps small counts visible and max(1, …) guards a strongest count of zero.
        const int barWidth = std::max(3, barSpace * trigger.Cravings / std::max(1, strongest));
        const QRect bar(labelWidth + 8, top + 3, barWidth, rowHeight - 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.color(QPalette::Highlight));
        painter.drawRoundedRect(bar, 2, 2);
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRect(bar.right() + 4, top, countWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(trigger.Cravings));
        top += rowHeight;
    }
}

} // namespace ashtally
