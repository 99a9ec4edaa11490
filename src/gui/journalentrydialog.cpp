/*
 * Builds a form for one journal entry that shows only the fields of its kind, then reads those
 * fields back into a copy of the entry. Entry() starts from the copy kept at construction, so
 * every field the dialog does not show keeps its value. Moments are rounded to the whole second on
 * the way in and on the way out. An attempt hides the single moment edit and uses a start and end
 * pair, with the end never earlier than the start.
 */
#include "gui/journalentrydialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/desktopformats.h"
#include "gui/journaltexts.h"
#include "platform/systemclock.h"

namespace ashtally {

namespace {

QDateTimeEdit* MomentEdit(TDateTime moment, const char* name, QWidget* parent) {
    // Rounded so the edit, which shows whole seconds, holds the same value that MomentOf gives
    // back.
    auto* edit = new QDateTimeEdit(ToQDateTime(RoundToSecond(moment)), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setCalendarPopup(true);
    // The short date followed by the long time without a zone name, so seconds can be edited.
    edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                           LongTimeFormat());
    return edit;
}

TDateTime MomentOf(const QDateTimeEdit* edit) {
    return RoundToSecond(ToDateTime(edit->dateTime()));
}

// The note as the editor gives it back: every line break a line feed.
QString ShownNote(const std::string& note) {
    QString text = QString::fromStdString(note);
    // "\r\n" is replaced first, or each such break would become two line feeds. For example,
    // "a\r\nb" becomes "a\nb", not "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QSpinBox* CountEdit(int value, int lowest, const char* name, QWidget* parent) {
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The top of 999999 is why callers clamp larger stored counts before passing them.
    edit->setRange(lowest, 999999);
    edit->setValue(value);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

} // namespace

JournalEntryDialog::JournalEntryDialog(const JournalEntry& entry, QWidget* parent)
    : QDialog(parent), m_entry(entry) {
    setObjectName(QStringLiteral("JournalEntryDialog"));
    setWindowTitle(tr("Edit journal entry"));

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Made for every kind, so edWhen is never null. For an attempt it is hidden and not added to
    // the form.
    edWhen = MomentEdit(entry.Moment, "edWhen", this);
    switch (entry.Kind) {
    case JournalKind::Craving: {
        form->addRow(tr("When:"), edWhen);
        edStrength = CountEdit(entry.Strength, kWeakestCraving, "edStrength", this);
        // Lowering the maximum after the value is set clamps a stored strength above the strongest
        // down to it.
        edStrength->setMaximum(kStrongestCraving);
        form->addRow(tr("Strength (1 to 5):"), edStrength);
        cbTrigger = new QComboBox(this);
        cbTrigger->setObjectName(QStringLiteral("cbTrigger"));
        for (const CravingTrigger trigger : kCravingTriggers) {
            cbTrigger->addItem(JournalTexts::TriggerText(trigger), static_cast<int>(trigger));
        }
        // Selects the item whose data is the entry's trigger.
        cbTrigger->setCurrentIndex(cbTrigger->findData(static_cast<int>(entry.Trigger)));
        form->addRow(tr("What set it off:"), cbTrigger);
        rbResisted = new QRadioButton(tr("I resisted"), this);
        rbResisted->setObjectName(QStringLiteral("rbResisted"));
        rbSmoked = new QRadioButton(tr("I smoked"), this);
        rbSmoked->setObjectName(QStringLiteral("rbSmoked"));
        (entry.Resisted ? rbResisted : rbSmoked)->setChecked(true);
        auto* outcome = new QHBoxLayout;
        outcome->addWidget(rbResisted);
        outcome->addWidget(rbSmoked);
        outcome->addStretch(1);
        form->addRow(tr("Then:"), outcome);
        break;
    }
    case JournalKind::Slip:
        form->addRow(tr("When:"), edWhen);
        // The unsigned count is clamped to 999999 before the cast to int, so a huge count cannot
        // wrap negative.
        edCigarettes =
            CountEdit(static_cast<int>(std::min<std::uint32_t>(entry.Cigarettes, 999999)), 0,
                      "edCigarettes", this);
        form->addRow(tr("Cigarettes smoked:"), edCigarettes);
        break;
    case JournalKind::Attempt:
        edWhen->hide();
        edStart = MomentEdit(entry.Start, "edStart", this);
        edEnd = MomentEdit(entry.End, "edEnd", this);
        // The end starts no earlier than the start, and the connection keeps it so whenever the
        // start moves later.
        edEnd->setMinimumDateTime(edStart->dateTime());
        connect(edStart, &QDateTimeEdit::dateTimeChanged, edEnd,
                &QDateTimeEdit::setMinimumDateTime);
        form->addRow(tr("Quit on:"), edStart);
        form->addRow(tr("Smoked again on:"), edEnd);
        edCigarettes =
            CountEdit(static_cast<int>(std::min<std::uint32_t>(entry.Cigarettes, 999999)), 0,
                      "edCigarettes", this);
        form->addRow(tr("Cigarettes smoked in slips:"), edCigarettes);
        break;
    }
    if (entry.Kind != JournalKind::Attempt) {
        // Only entries other than attempts get a note editor; for attempts memNote stays null,
        // which Entry() checks.
        memNote = new QPlainTextEdit(QString::fromStdString(entry.Note), this);
        memNote->setObjectName(QStringLiteral("memNote"));
        // Tab moves to the next field instead of typing a tab character.
        memNote->setTabChangesFocus(true);
        memNote->setMinimumHeight(memNote->fontMetrics().lineSpacing() * 4);
        form->addRow(tr("Note:"), memNote);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

JournalEntry JournalEntryDialog::Entry() const {
    // Kind, quitter and any field not shown come from the stored copy unchanged.
    JournalEntry entry = m_entry;
    switch (entry.Kind) {
    case JournalKind::Craving:
        entry.Moment = MomentOf(edWhen);
        entry.Strength = edStrength->value();
        entry.Trigger = static_cast<CravingTrigger>(cbTrigger->currentData().toInt());
        entry.Resisted = rbResisted->isChecked();
        break;
    case JournalKind::Slip:
        entry.Moment = MomentOf(edWhen);
        entry.Cigarettes = static_cast<std::uint32_t>(edCigarettes->value());
        break;
    case JournalKind::Attempt:
        entry.Start = MomentOf(edStart);
        // The end is kept no earlier than the start, even if the end edit still shows an earlier
        // time.
        entry.End = std::max(entry.Start, MomentOf(edEnd));
        // An attempt's moment is its end, which is where the list sorts it.
        entry.Moment = entry.End;
        entry.Cigarettes = static_cast<std::uint32_t>(edCigarettes->value());
        break;
    }
    // A note left as it was keeps its own bytes: the editor shows every line break as its
    // own and would otherwise put them in place of those of a note written elsewhere.
    if (memNote != nullptr && memNote->toPlainText() != ShownNote(m_entry.Note)) {
        entry.Note = memNote->toPlainText().toStdString();
    }
    return entry;
}

} // namespace ashtally
