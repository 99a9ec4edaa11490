#include "gui/pages/buddiespage.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "gui/countedit.h"
#include "gui/currencyedit.h"
#include "gui/desktopformats.h"
#include "gui/guard.h"
#include "gui/journalstore.h"
#include "gui/maincontext.h"
#include "gui/newattemptdialog.h"
#include "gui/programobjects.h"
#include "gui/quittersmodel.h"
#include "platform/systemclock.h"
#include "stats/journalfigures.h"
#include "util/datetime.h"
#include "util/numberedstrings.h"

namespace ashtally {

namespace {

// The quitters file holds pack prices up to this amount either way; the editor shows them all.
constexpr double kMostPerPack = 1.0e14;

CountEdit* NewCountEdit(QWidget* parent, const char* name) {
    auto* edit = new CountEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// The quit date with its calendar date replaced, the time of day kept.
TDateTime WithDate(TDateTime moment, const QDate& date) {
    DateTimeParts parts = DecodeDateTime(moment);
    parts.Year = date.year();
    parts.Month = date.month();
    parts.Day = date.day();
    return EncodeDateTime(parts);
}

// The quit date with its time of day replaced, the calendar date kept.
TDateTime WithTime(TDateTime moment, const QTime& time) {
    DateTimeParts parts = DecodeDateTime(moment);
    parts.Hour = time.hour();
    parts.Minute = time.minute();
    parts.Second = time.second();
    parts.Millisecond = time.msec();
    return EncodeDateTime(parts);
}

QLabel* Caption(const QString& text, const char* name, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

// Whether the keyboard focus is in the control or in a pop-up of its own, such as the
// calendar of a date edit, whose choice reaches the control while the pop-up has the focus.
bool HasFocusWithin(const QWidget* control) {
    for (const QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (widget == control) {
            return true;
        }
    }
    return control->hasFocus();
}

} // namespace

BuddiesPage::BuddiesPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context) {
    setObjectName(QStringLiteral("TabBuddies"));

    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edDate = new QDateEdit(this);
    edDate->setObjectName(QStringLiteral("edDate"));
    edDate->setCalendarPopup(true);
    // The earliest date a date edit can show, up to the last the calendar knows.
    edDate->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    edDate->setDisplayFormat(FullYearDateFormat());
    edTime = new QTimeEdit(this);
    edTime->setObjectName(QStringLiteral("edTime"));
    edTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edCigPerDay = NewCountEdit(this, "edCigPerDay");
    edCigPerPack = NewCountEdit(this, "edCigPerPack");
    edPricePerPack = new CurrencyEdit(this);
    edPricePerPack->setObjectName(QStringLiteral("edPricePerPack"));
    edPricePerPack->setRange(-kMostPerPack, kMostPerPack);
    edEmail = new QLineEdit(this);
    edEmail->setObjectName(QStringLiteral("edEmail"));

    LabelName = Caption(tr("&Name:"), "LabelName", edName, this);
    LabelQuitDate = Caption(tr("&Quit date:"), "LabelQuitDate", edDate, this);
    LabeCigPerDay = Caption(tr("Cigarettes smoked &each day:"), "LabeCigPerDay", edCigPerDay, this);
    LabelCigPerPack = Caption(tr("Cigarettes &per pack:"), "LabelCigPerPack", edCigPerPack, this);
    LabelCostPerPack = Caption(tr("C&ost of each pack:"), "LabelCostPerPack", edPricePerPack, this);
    LabelEmail = Caption(tr("E-&mail:"), "LabelEmail", edEmail, this);

    auto* when = new QHBoxLayout;
    when->setContentsMargins(0, 0, 0, 0);
    when->addWidget(edDate);
    when->addWidget(edTime);
    when->addStretch(1);

    edTime->setAccessibleName(tr("Quit time"));
    // The name and the address may grow with the window, to a point; the numbers, the date and
    // the price keep the width their values need.
    for (QLineEdit* text : {edName, edEmail}) {
        text->setMaximumWidth(text->fontMetrics().averageCharWidth() * 48);
    }
    auto* editor = new QFormLayout;
    editor->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    editor->addRow(LabelName, edName);
    editor->addRow(LabelQuitDate, when);
    editor->addRow(LabeCigPerDay, edCigPerDay);
    editor->addRow(LabelCigPerPack, edCigPerPack);
    editor->addRow(LabelCostPerPack, edPricePerPack);
    editor->addRow(LabelEmail, edEmail);

    VSTBuddies = new QTreeView(this);
    VSTBuddies->setObjectName(QStringLiteral("VSTBuddies"));
    VSTBuddies->setRootIsDecorated(false);
    VSTBuddies->setItemsExpandable(false);
    VSTBuddies->setUniformRowHeights(true);
    VSTBuddies->setSelectionBehavior(QAbstractItemView::SelectRows);
    VSTBuddies->setSelectionMode(QAbstractItemView::SingleSelection);
    VSTBuddies->setSortingEnabled(false);
    VSTBuddies->setAllColumnsShowFocus(true);
    VSTBuddies->header()->setSectionsMovable(true);
    VSTBuddies->setModel(&m_context.Quitters);
    VSTBuddies->setAccessibleName(tr("Quitters"));
    VSTBuddies->header()->setSectionResizeMode(QuittersModel::NameColumn, QHeaderView::Stretch);
    VSTBuddies->header()->setStretchLastSection(false);
    VSTBuddies->header()->setSectionResizeMode(QuittersModel::QuitDateColumn,
                                               QHeaderView::ResizeToContents);

    // Starting again keeps the attempt that ends, under "Me" and for each buddy alike.
    ButtonNewAttempt = new QPushButton(tr("I smoked again — start a new a&ttempt"), this);
    ButtonNewAttempt->setObjectName(QStringLiteral("ButtonNewAttempt"));
    auto* again = new QHBoxLayout;
    again->addWidget(ButtonNewAttempt);
    again->addStretch(1);

    ButtonAdd = new QPushButton(tr("&Add quit buddy"), this);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    ButtonRemove = new QPushButton(tr("&Remove from list"), this);
    ButtonRemove->setObjectName(QStringLiteral("ButtonRemove"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonAdd);
    buttons->addWidget(ButtonRemove);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(editor);
    layout->addLayout(again);
    layout->addSpacing(8);
    layout->addWidget(VSTBuddies, 1);
    layout->addLayout(buttons);
    // Under "Me" the list is hidden: the room it leaves stays below the editor.
    layout->addStretch(0);

    // The editor first, then the list, then the buttons.
    setTabOrder(edName, edDate);
    setTabOrder(edDate, edTime);
    setTabOrder(edTime, edCigPerDay);
    setTabOrder(edCigPerDay, edCigPerPack);
    setTabOrder(edCigPerPack, edPricePerPack);
    setTabOrder(edPricePerPack, edEmail);
    setTabOrder(edEmail, ButtonNewAttempt);
    setTabOrder(ButtonNewAttempt, VSTBuddies);
    setTabOrder(VSTBuddies, ButtonAdd);
    setTabOrder(ButtonAdd, ButtonRemove);

    Confirm = [this](const QString& question) {
        return QMessageBox::question(this, window()->windowTitle(), question,
                                     QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Ok;
    };
    AskNewQuitMoment = [this](const Quitter& quitter, TDateTime now) {
        return NewAttemptDialog::Ask(quitter, now, this);
    };
    connect(VSTBuddies->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                Guard([&] { VSTBuddiesFocusChanged(current.isValid() ? current.row() : -1); });
            });
    connect(ButtonAdd, &QPushButton::clicked, this, Guarded(this, &BuddiesPage::ButtonAddClick));
    connect(ButtonRemove, &QPushButton::clicked, this,
            Guarded(this, &BuddiesPage::ButtonRemoveClick));
    connect(ButtonNewAttempt, &QPushButton::clicked, this,
            Guarded(this, &BuddiesPage::ButtonNewAttemptClick));
    ConnectEditor();
}

void BuddiesPage::ConnectEditor() {
    const auto changed = [this](QWidget* control) {
        return [this, control] { Guard([this, control] { BuddyDataChange(control); }); };
    };
    connect(edName, &QLineEdit::textChanged, this, changed(edName));
    connect(edEmail, &QLineEdit::textChanged, this, changed(edEmail));
    connect(edDate, &QDateEdit::dateChanged, this, changed(edDate));
    connect(edTime, &QTimeEdit::timeChanged, this, changed(edTime));
    connect(edCigPerDay, &CountEdit::countChanged, this, changed(edCigPerDay));
    connect(edCigPerPack, &CountEdit::countChanged, this, changed(edCigPerPack));
    connect(edPricePerPack, &CurrencyEdit::moneyChanged, this, changed(edPricePerPack));
}

void BuddiesPage::SetListVisible(bool visible) {
    VSTBuddies->setVisible(visible);
    ButtonAdd->setVisible(visible);
    ButtonRemove->setVisible(visible);
}

void BuddiesPage::ShowMe(bool me) {
    if (me) {
        ShowUser();
    }
    SetListVisible(!me);
}

void BuddiesPage::StartFocusTracking() {
    FocusTracking = true;
    ShowUser();
}

void BuddiesPage::ShowUser() {
    if (m_context.User == nullptr) {
        return;
    }
    const int row = m_context.Quitters.RowOf(m_context.User);
    VSTBuddies->setCurrentIndex(m_context.Quitters.index(row, 0));
    // Focusing the row that is already focused announces nothing: load it anyway.
    VSTBuddiesFocusChanged(row);
}

void BuddiesPage::FocusRow(int row) {
    VSTBuddies->setCurrentIndex(m_context.Quitters.index(row, 0));
    VSTBuddies->selectionModel()->select(m_context.Quitters.index(row, 0),
                                         QItemSelectionModel::ClearAndSelect |
                                             QItemSelectionModel::Rows);
}

void BuddiesPage::VSTBuddiesFocusChanged(int row) {
    if (!FocusTracking || row < 0 || row >= m_context.Quitters.Count()) {
        return;
    }
    const Quitter& quitter = m_context.Quitters.At(row);
    EditsEnabled = false;
    const QDateTime quitDate = ToQDateTime(quitter.QuitDate);
    edName->setText(QString::fromStdString(quitter.Name));
    edEmail->setText(QString::fromStdString(quitter.EMail));
    edDate->setDate(quitDate.date());
    edTime->setTime(quitDate.time());
    edCigPerDay->SetCount(quitter.CigPerDay);
    edCigPerPack->SetCount(quitter.CigPerPack);
    edPricePerPack->SetMoney(quitter.CostPerPack);
    EditsEnabled = true;
}

void BuddiesPage::ReloadFocused() {
    VSTBuddiesFocusChanged(VSTBuddies->currentIndex().row());
}

void BuddiesPage::BuddyDataChange(QWidget* changed) {
    // Only what the user types counts; the program filling the editor is no edit.
    if (!EditsEnabled || changed == nullptr || !HasFocusWithin(changed)) {
        return;
    }
    const QModelIndex focused = VSTBuddies->currentIndex();
    if (!focused.isValid()) {
        return;
    }
    // The field of the control that changed, and no other: the rest keep the record's own
    // values, which the editor may show only approximately (a name that is not valid UTF-8, a
    // time of day with milliseconds, a date before the first one a date edit can show).
    Quitter& quitter = m_context.Quitters.At(focused.row());
    if (changed == edName) {
        quitter.Name = edName->text().toStdString();
    } else if (changed == edDate) {
        quitter.QuitDate = WithDate(quitter.QuitDate, edDate->date());
    } else if (changed == edTime) {
        quitter.QuitDate = WithTime(quitter.QuitDate, edTime->time());
    } else if (changed == edCigPerDay) {
        quitter.CigPerDay = edCigPerDay->Count();
    } else if (changed == edCigPerPack) {
        quitter.CigPerPack = edCigPerPack->Count();
    } else if (changed == edPricePerPack) {
        quitter.CostPerPack = edPricePerPack->Money();
    } else if (changed == edEmail) {
        quitter.EMail = edEmail->text().toStdString();
    } else {
        return;
    }
    m_context.Quitters.Refresh(focused.row());
    m_context.Mile.MilestonesDirty = true;
}

void BuddiesPage::ButtonAddClick() {
    m_context.Mile.MilestonesDirty = true;
    FocusRow(m_context.NewQuitter(false));
    emit quittersChanged();
}

void BuddiesPage::ButtonRemoveClick() {
    const QModelIndex focused = VSTBuddies->currentIndex();
    if (!focused.isValid() || focused.row() == 0) {
        return;
    }
    const Quitter& quitter = m_context.Quitters.At(focused.row());
    QString question = QString::fromStdString(m_context.Program.Strings.Get(sConfirmRemove));
    question.replace(QStringLiteral("%s"), QString::fromStdString(quitter.Name));
    if (!Confirm(question)) {
        return;
    }
    m_context.Mile.MilestonesDirty = true;
    FocusTracking = false;
    m_context.Quitters.Remove(focused.row());
    FocusTracking = true;
    FocusRow(0);
    VSTBuddiesFocusChanged(0);
    emit quittersChanged();
}

void BuddiesPage::ButtonNewAttemptClick() {
    const QModelIndex focused = VSTBuddies->currentIndex();
    if (!focused.isValid()) {
        return;
    }
    const int row = focused.row();
    const std::optional<TDateTime> quit =
        AskNewQuitMoment(m_context.Quitters.At(row), m_context.Now());
    if (!quit) {
        return;
    }
    // Asking took a while: the attempt ends when the user said so, not when the button was
    // pressed.
    Quitter& quitter = m_context.Quitters.At(row);
    if (const std::optional<JournalEntry> attempt =
            FinishedAttempt(m_context.Journal.Entries(), quitter, m_context.Now())) {
        m_context.Journal.RecordAttempt(*attempt);
    }
    quitter.QuitDate = *quit;
    m_context.Quitters.Refresh(row);
    m_context.Mile.MilestonesDirty = true;
    VSTBuddiesFocusChanged(row);
}

} // namespace ashtally
