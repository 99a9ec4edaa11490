/*
 * Builds a top-level window without a parent, with strength buttons, a trigger list, a note and a
 * slip count. Open resets only the note and the count, so strength and trigger keep the last
 * choice. Both action buttons go through Log, which builds a craving entry, plus a slip entry when
 * the user smoked. Log then hides the panel and passes the entries to the journal.
 */
#include "gui/cravingpanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/guard.h"
#include "gui/journalstore.h"
#include "gui/journaltexts.h"
#include "gui/maincontext.h"

namespace ashtally {

CravingPanel::CravingPanel(MainContext& context)
    : QWidget(nullptr, Qt::Window), m_context(context) {
    setObjectName(QStringLiteral("CravingPanel"));
    // Closing this window never counts toward ending the application when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Log a craving"));

    lblCravingWho = new QLabel(this);
    lblCravingWho->setObjectName(QStringLiteral("lblCravingWho"));
    QFont bold = lblCravingWho->font();
    bold.setBold(true);
    lblCravingWho->setFont(bold);

    StrengthButtons = new QButtonGroup(this);
    StrengthButtons->setExclusive(true);
    auto* strength = new QHBoxLayout;
    strength->setSpacing(2);
    // Each button's id is its level, so checkedId in Strength returns the level itself.
    for (int level = kWeakestCraving; level <= kStrongestCraving; ++level) {
        auto* button = new QPushButton(QString::number(level), this);
        button->setObjectName(QStringLiteral("btnStrength%1").arg(level));
        button->setCheckable(true);
        button->setAutoDefault(false);
        // Wide enough for three digits plus margin, so every button has the same width whatever
        // its number.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
        StrengthButtons->addButton(button, level);
        strength->addWidget(button);
    }
    // A checked button looks much like the others in some palettes; its number in bold tells.
    connect(StrengthButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        QFont font = StrengthButtons->button(id)->font();
        font.setBold(checked);
        StrengthButtons->button(id)->setFont(font);
    });
    // Level 3 must lie within the range of levels, or button(3) returns null. In an exclusive
    // group, one checked button means one level is always chosen.
    StrengthButtons->button(3)->setChecked(true);
    auto* weak = new QLabel(tr("mild"), this);
    auto* strong = new QLabel(tr("fierce"), this);
    // Inserted at index 0, "mild" comes before the first button and "fierce" after the last.
    strength->insertWidget(0, weak);
    strength->addWidget(strong);
    strength->addStretch(1);

    cbTrigger = new QComboBox(this);
    cbTrigger->setObjectName(QStringLiteral("cbTrigger"));
    for (const CravingTrigger trigger : kCravingTriggers) {
        // The trigger travels as the item's int data, which Log casts back.
        cbTrigger->addItem(JournalTexts::TriggerText(trigger), static_cast<int>(trigger));
    }
    // The last trigger in the list is chosen at first.
    cbTrigger->setCurrentIndex(cbTrigger->count() - 1);

    memCravingNote = new QPlainTextEdit(this);
    memCravingNote->setObjectName(QStringLiteral("memCravingNote"));
    // Tab moves on to the next field instead of typing a tab into the note.
    memCravingNote->setTabChangesFocus(true);
    memCravingNote->setPlaceholderText(
        tr("What helped, where you were, how it felt (if you like)"));
    memCravingNote->setFixedHeight(memCravingNote->fontMetrics().lineSpacing() * 4);

    edSlipCigs = new QSpinBox(this);
    edSlipCigs->setObjectName(QStringLiteral("edSlipCigs"));
    // A slip counts from 1 to 99 cigarettes, never zero.
    edSlipCigs->setRange(1, 99);
    edSlipCigs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edSlipCigs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("How &strong:"), strength);
    form->addRow(tr("What set it &off:"), cbTrigger);
    form->addRow(tr("&Note:"), memCravingNote);
    form->addRow(tr("&Cigarettes, if you smoked:"), edSlipCigs);

    btnResisted = new QPushButton(tr("I &resisted"), this);
    btnResisted->setObjectName(QStringLiteral("btnResisted"));
    btnResisted->setDefault(true);
    btnSmoked = new QPushButton(tr("I s&moked"), this);
    btnSmoked->setObjectName(QStringLiteral("btnSmoked"));
    btnSmoked->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("C&ancel"), this);
    cancel->setObjectName(QStringLiteral("btnCravingCancel"));
    cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnResisted);
    buttons->addWidget(btnSmoked);
    buttons->addStretch(1);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCravingWho);
    layout->addLayout(form);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    connect(btnResisted, &QPushButton::clicked, this,
            Guarded(this, &CravingPanel::btnResistedClick));
    connect(btnSmoked, &QPushButton::clicked, this, Guarded(this, &CravingPanel::btnSmokedClick));
    // Cancel logs nothing.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void CravingPanel::Open(const std::string& who) {
    m_who = who;
    lblCravingWho->setText(tr("A craving of %1").arg(QString::fromStdString(who)));
    // Only the note and the count are reset; strength and trigger keep what was chosen before.
    memCravingNote->clear();
    edSlipCigs->setValue(1);
    adjustSize();
    show();
    // Raised and activated so the panel comes to the front even when it was already showing.
    raise();
    activateWindow();
    btnResisted->setFocus();
}

int CravingPanel::Strength() const {
    return StrengthButtons->checkedId();
}

void CravingPanel::btnResistedClick() {
    Log(true);
}

void CravingPanel::btnSmokedClick() {
    Log(false);
}

void CravingPanel::Log(bool resisted) {
    // Rounded once and shared, so the craving and its slip carry the same moment.
    const TDateTime moment = RoundToSecond(m_context.Now());
    JournalEntry craving;
    craving.Kind = JournalKind::Craving;
    craving.Moment = moment;
    craving.Who = m_who;
    craving.Strength = Strength();
    craving.Trigger = static_cast<CravingTrigger>(cbTrigger->currentData().toInt());
    craving.Resisted = resisted;
    craving.Note = memCravingNote->toPlainText().toStdString();
    std::vector<JournalEntry> entries{craving};
    if (!resisted) {
        JournalEntry slip;
        slip.Kind = JournalKind::Slip;
        slip.Moment = moment;
        slip.Who = m_who;
        // The spin box range of 1 to 99 keeps this cast exact.
        slip.Cigarettes = static_cast<std::uint32_t>(edSlipCigs->value());
        entries.push_back(std::move(slip));
    }
    // The panel is hidden rather than closed; the next Open shows it again.
    hide();
    m_context.Journal.Log(std::move(entries));
}

void CravingPanel::keyPressEvent(QKeyEvent* event) {
    // Escape acts as Cancel; every other key gets the default handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ashtally
