#pragma once

#include <QDialog>

#include "settings/journalfile.h"

class QComboBox;
class QDateTimeEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace ashtally {

// Edits one journal entry: its moment and the fields of its kind. The kind and the quitter
// stay as they are.
class JournalEntryDialog : public QDialog {
    Q_OBJECT

public:
    explicit JournalEntryDialog(const JournalEntry& entry, QWidget* parent = nullptr);

    // The entry with what the dialog shows; moments to the whole second.
    JournalEntry Entry() const;

private:
    JournalEntry m_entry;

    QDateTimeEdit* edWhen;
    QSpinBox* edStrength = nullptr;
    QComboBox* cbTrigger = nullptr;
    QRadioButton* rbResisted = nullptr;
    QRadioButton* rbSmoked = nullptr;
    QSpinBox* edCigarettes = nullptr;
    QDateTimeEdit* edStart = nullptr;
    QDateTimeEdit* edEnd = nullptr;
    QPlainTextEdit* memNote = nullptr;
};

} // namespace ashtally
