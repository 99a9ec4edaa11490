/*
 * Builds the journal page and keeps it in step with the journal store: a quitter selector and a
 * kind filter at the top, the figures and trigger bars under them, then the entry list over a
 * JournalModel and the buttons. Enter refills the selector and then calls Refresh, which looks up
 * the chosen quitter's quit date, computes JournalFigures from the store's entries and passes the
 * model the filter and the running attempt's days. Edit, delete and undo change only the store;
 * its changed signal re-enters the page, and that is how the list and figures catch up. The
 * questions put to the user go through Confirm and EditEntry.
 */
#include "gui/pages/journalpage.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "gui/desktopformats.h"
#include "gui/guard.h"
#include "gui/journalentrydialog.h"
#include "gui/journalmodel.h"
#include "gui/journalstore.h"
#include "gui/journaltexts.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "gui/quittersmodel.h"
#include "gui/triggerbars.h"
#include "platform/systemclock.h"
#include "stats/journalfigures.h"

namespace ashtally {

namespace {

// A wrapped label for one figure line, given an object name so it can be found by that name.
QLabel* FigureLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

// Widgets start empty: the selector gets its names only on the first Enter, so the closing
// UpdateButtons leaves edit, delete and craving disabled until then.
JournalPage::JournalPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context), m_model(new JournalModel(context.Journal, this)) {
    setObjectName(QStringLiteral("TabJournal"));

    cbJournalWho = new QComboBox(this);
    cbJournalWho->setObjectName(QStringLiteral("cbJournalWho"));
    cbJournalWho->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbJournalWho->setMinimumContentsLength(10);
    cbJournalKind = new QComboBox(this);
    cbJournalKind->setObjectName(QStringLiteral("cbJournalKind"));
    // The data -1 stands for every kind; Refresh turns any negative value into no filter.
    cbJournalKind->addItem(tr("All entries"), -1);
    cbJournalKind->addItem(tr("Cravings"), static_cast<int>(JournalKind::Craving));
    cbJournalKind->addItem(tr("Slips"), static_cast<int>(JournalKind::Slip));
    cbJournalKind->addItem(tr("Attempts"), static_cast<int>(JournalKind::Attempt));
    auto* whoLabel = new QLabel(tr("&Journal of:"), this);
    whoLabel->setBuddy(cbJournalWho);
    auto* kindLabel = new QLabel(tr("S&how:"), this);
    kindLabel->setBuddy(cbJournalKind);

    auto* choice = new QHBoxLayout;
    choice->addWidget(whoLabel);
    choice->addWidget(cbJournalWho, 1);
    choice->addSpacing(8);
    choice->addWidget(kindLabel);
    choice->addWidget(cbJournalKind);

    lblCravingsWeek = FigureLabel("lblCravingsWeek", this);
    lblCravingsAll = FigureLabel("lblCravingsAll", this);
    lblSlips = FigureLabel("lblSlips", this);
    lblAttempt = FigureLabel("lblAttempt", this);
    lblLongest = FigureLabel("lblLongest", this);
    auto* figuresBox = new QGroupBox(tr("Figures"), this);
    auto* figures = new QVBoxLayout(figuresBox);
    figures->setSpacing(2);
    for (QLabel* label : {lblCravingsWeek, lblCravingsAll, lblSlips, lblAttempt, lblLongest}) {
        figures->addWidget(label);
    }
    figures->addStretch(1);

    Triggers = new TriggerBars(this);
    auto* triggersBox = new QGroupBox(tr("Strongest triggers"), this);
    auto* triggers = new QVBoxLayout(triggersBox);
    triggers->addWidget(Triggers);
    triggers->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(figuresBox, 3);
    top->addWidget(triggersBox, 2);

    VSTJournal = new QTreeView(this);
    VSTJournal->setObjectName(QStringLiteral("VSTJournal"));
    VSTJournal->setAccessibleName(tr("Journal entries"));
    VSTJournal->setRootIsDecorated(false);
    VSTJournal->setItemsExpandable(false);
    VSTJournal->setUniformRowHeights(true);
    VSTJournal->setSelectionBehavior(QAbstractItemView::SelectRows);
    VSTJournal->setSelectionMode(QAbstractItemView::SingleSelection);
    VSTJournal->setAllColumnsShowFocus(true);
    VSTJournal->setModel(m_model);
    // Columns sized from sample texts: sizing them to the contents would format a thousand
    // rows of a long journal each time the list is filled.
    QHeaderView* header = VSTJournal->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    const QFontMetrics metrics = VSTJournal->fontMetrics();
    // Room for margins and the sort mark, e.g. an average character of 7 pixels gives 2 * 7 + 8 =
    // 22.
    const int padding = 2 * metrics.averageCharWidth() + 8;
    // A sample in which day, month, hour and minute all have two digits, so the When column fits
    // the longest moment.
    const QString sampleMoment =
        JournalTexts::MomentText(EncodeDateTime({2026, 12, 28, 22, 58, 0, 0}));
    header->resizeSection(JournalModel::WhenColumn,
                          metrics.horizontalAdvance(sampleMoment) + padding);
    int kindWidth = 0;
    // The Kind column fits the widest of the three kind names.
    for (const JournalKind kind : {JournalKind::Craving, JournalKind::Slip, JournalKind::Attempt}) {
        kindWidth = std::max(kindWidth, metrics.horizontalAdvance(JournalTexts::KindText(kind)));
    }
    header->resizeSection(JournalModel::KindColumn, kindWidth + padding);
    // Only a starting width: the last section stretches anyway.
    header->resizeSection(JournalModel::DetailsColumn, 200);

    ButtonJournalEdit = new QPushButton(tr("&Edit…"), this);
    ButtonJournalEdit->setObjectName(QStringLiteral("ButtonJournalEdit"));
    ButtonJournalDelete = new QPushButton(tr("&Delete"), this);
    ButtonJournalDelete->setObjectName(QStringLiteral("ButtonJournalDelete"));
    ButtonJournalUndo = new QPushButton(tr("&Undo"), this);
    ButtonJournalUndo->setObjectName(QStringLiteral("ButtonJournalUndo"));
    ButtonJournalUndo->setToolTip(tr("Takes back the last change to the journal"));
    ButtonJournalCraving = new QPushButton(tr("&Log a craving…"), this);
    ButtonJournalCraving->setObjectName(QStringLiteral("ButtonJournalCraving"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonJournalEdit);
    buttons->addWidget(ButtonJournalDelete);
    buttons->addWidget(ButtonJournalUndo);
    buttons->addStretch(1);
    buttons->addWidget(ButtonJournalCraving);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(top);
    layout->addWidget(VSTJournal, 1);
    layout->addLayout(buttons);

    // The keys of a list: Delete for the chosen entry, Ctrl+Z to take back.
    auto* deleteKey = new QAction(this);
    deleteKey->setShortcut(QKeySequence::Delete);
    // Delete acts only while the list has the focus; Ctrl+Z acts anywhere on the page.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    VSTJournal->addAction(deleteKey);
    auto* undoKey = new QAction(this);
    undoKey->setShortcut(QKeySequence::Undo);
    undoKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(undoKey);

    // No is the default button, so pressing Enter at the question keeps the entry.
    Confirm = [this](const QString& question) {
        return QMessageBox::question(this, window()->windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    // The caller's entry is overwritten only when the dialog is accepted; on cancel it stays as it
    // was.
    EditEntry = [this](JournalEntry& entry) {
        JournalEntryDialog dialog(entry, this);
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        entry = dialog.Entry();
        return true;
    };

    const auto refresh = [this] { Guard([this] { Refresh(); }); };
    // A new quitter or kind refreshes the list and figures; FillWho blocks these signals while it
    // refills the selector.
    connect(cbJournalWho, &QComboBox::currentIndexChanged, this, refresh);
    connect(cbJournalKind, &QComboBox::currentIndexChanged, this, refresh);
    // The rows refer to the journal's entries, so the list follows every change at once.
    connect(&m_context.Journal, &JournalStore::changed, this,
            [this] { Guard([this] { Enter(); }); });
    // A new current row changes only which buttons are enabled.
    connect(VSTJournal->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { UpdateButtons(); });
    connect(VSTJournal, &QTreeView::doubleClicked, this,
            Guarded(this, &JournalPage::ButtonJournalEditClick));
    connect(ButtonJournalEdit, &QPushButton::clicked, this,
            Guarded(this, &JournalPage::ButtonJournalEditClick));
    connect(ButtonJournalDelete, &QPushButton::clicked, this,
            Guarded(this, &JournalPage::ButtonJournalDeleteClick));
    connect(deleteKey, &QAction::triggered, this,
            Guarded(this, &JournalPage::ButtonJournalDeleteClick));
    connect(ButtonJournalUndo, &QPushButton::clicked, this,
            Guarded(this, &JournalPage::ButtonJournalUndoClick));
    connect(undoKey, &QAction::triggered, this,
            Guarded(this, &JournalPage::ButtonJournalUndoClick));
    connect(ButtonJournalCraving, &QPushButton::clicked, this,
            [this] { emit cravingRequested(cbJournalWho->currentText()); });
    UpdateButtons();
}

// The selector is refilled first, so that Refresh reads the name as it stands after the refill.
void JournalPage::Enter() {
    FillWho();
    Refresh();
}

// The chosen name is kept across the refill. Quitters come first in their own order with
// duplicates dropped, then the entries' other names in std::set order; e.g. quitters Ann and Bob
// with entries by Bob, Zed and Carl give Ann, Bob, Carl, Zed.
void JournalPage::FillWho() {
    const QString chosen = cbJournalWho->currentText();
    QStringList names;
    for (int row = 0; row < m_context.Quitters.Count(); ++row) {
        const QString name = QString::fromStdString(m_context.Quitters.At(row).Name);
        if (!names.contains(name)) {
            names << name;
        }
    }
    // Then the names no quitter bears any more, so that their entries can still be seen.
    std::set<std::string> others;
    for (const JournalEntry& entry : m_context.Journal.Entries()) {
        others.insert(entry.Who);
    }
    for (const std::string& other : others) {
        const QString name = QString::fromStdString(other);
        if (!names.contains(name)) {
            names << name;
        }
    }
    // Without the blocker, clear, addItems and setCurrentIndex would each fire currentIndexChanged
    // and run Refresh; Enter refreshes once afterwards instead.
    const QSignalBlocker blocker(cbJournalWho);
    cbJournalWho->clear();
    cbJournalWho->addItems(names);
    // When the chosen name is gone, or nothing was chosen yet, indexOf gives -1 and the first name
    // is chosen.
    cbJournalWho->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(chosen))));
}

// Refresh is called directly because choosing the index the selector already has emits no change.
bool JournalPage::ShowJournalOf(const std::string& who) {
    const int index = cbJournalWho->findText(QString::fromStdString(who), Qt::MatchExactly);
    if (index < 0) {
        return false;
    }
    cbJournalWho->setCurrentIndex(index);
    Refresh();
    return true;
}

std::string JournalPage::ChosenName() const {
    return cbJournalWho->currentText().toStdString();
}

// The quit date comes from the first quitter with the chosen name; a name no quitter bears has
// none, and the slips line then leaves out "since the quit".
void JournalPage::Refresh() {
    const std::string who = ChosenName();
    std::optional<TDateTime> quitDate;
    for (int row = 0; row < m_context.Quitters.Count(); ++row) {
        if (m_context.Quitters.At(row).Name == who) {
            quitDate = m_context.Quitters.At(row).QuitDate;
            break;
        }
    }
    const TDateTime now = m_context.Now();
    // The first day of the week from the regional settings decides where "this week" begins for
    // the cravings count.
    const JournalFigures figures = FiguresOf(m_context.Journal.Entries(), who, quitDate, now,
                                             m_context.Program.Regional.FirstDayOfWeek);

    lblCravingsWeek->setText(tr("Cravings beaten this week: %1 of %2")
                                 .arg(figures.CravingsBeatenThisWeek)
                                 .arg(figures.CravingsThisWeek));
    lblCravingsAll->setText(
        tr("Cravings beaten in all: %1 of %2").arg(figures.CravingsBeaten).arg(figures.Cravings));
    lblSlips->setText(quitDate
                          ? tr("Slips since the quit: %1, %2")
                                .arg(figures.SlipsSinceQuit)
                                .arg(JournalTexts::CigarettesText(figures.CigarettesSinceQuit))
                          : tr("Slips: %1, %2")
                                .arg(figures.SlipsSinceQuit)
                                .arg(JournalTexts::CigarettesText(figures.CigarettesSinceQuit)));
    // The running attempt is the last one, if it is flagged Current, and it is left out of the
    // count before it. E.g. three attempts with the last running give "This attempt: … (2 before
    // it)"; with no attempts the size is 0 and the line reads "Attempts before: 0".
    const bool current = !figures.Attempts.empty() && figures.Attempts.back().Current;
    const std::size_t before = figures.Attempts.size() - (current ? 1 : 0);
    lblAttempt->setText(current ? tr("This attempt: %1 (%2 before it)")
                                      .arg(JournalTexts::DaysText(figures.Attempts.back().Days))
                                      .arg(before)
                                : tr("Attempts before: %1").arg(before));
    // Longest is an index into Attempts; with no value the line reads "none yet".
    if (figures.Longest) {
        const AttemptFigure& longest = figures.Attempts[*figures.Longest];
        lblLongest->setText(
            longest.Current ? tr("Longest: this one, %1").arg(JournalTexts::DaysText(longest.Days))
                            : tr("Longest: %1, from %2")
                                  .arg(JournalTexts::DaysText(longest.Days),
                                       ShortDateText(ToQDateTime(longest.Start).date())));
    } else {
        lblLongest->setText(tr("Longest: none yet"));
    }
    Triggers->SetTriggers(figures.Triggers);

    const int kind = cbJournalKind->currentData().toInt();
    // The model gets the filter and the running attempt's days, or 0 when no attempt is running.
    m_model->Show(who, kind < 0 ? std::nullopt : std::optional(static_cast<JournalKind>(kind)),
                  current ? figures.Attempts.back().Days : 0);
    // The buttons are brought into line with the list as Show has just left it.
    UpdateButtons();
}

// The list is filtered, so a row number is not a store index; the model maps one to the other.
std::optional<std::size_t> JournalPage::CurrentEntry() const {
    const QModelIndex current = VSTJournal->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return m_model->EntryIndex(current.row());
}

void JournalPage::UpdateButtons() {
    const bool chosen = VSTJournal->currentIndex().isValid();
    ButtonJournalEdit->setEnabled(chosen);
    ButtonJournalDelete->setEnabled(chosen);
    ButtonJournalUndo->setEnabled(m_context.Journal.CanUndo());
    // Logging a craving needs a name in the selector.
    ButtonJournalCraving->setEnabled(cbJournalWho->count() > 0);
}

// The dialog works on a copy; when it is cancelled or returns the entry unchanged, the store is
// not touched and sends no changed signal.
void JournalPage::ButtonJournalEditClick() {
    const std::optional<std::size_t> index = CurrentEntry();
    if (!index) {
        return;
    }
    JournalEntry entry = m_context.Journal.Entries().at(*index);
    if (!EditEntry(entry) || entry == m_context.Journal.Entries().at(*index)) {
        return;
    }
    m_context.Journal.Replace(*index, std::move(entry));
    // Replace has already refilled the list through the changed signal, so the row is looked up
    // again; it is -1 when the edited entry no longer passes the filter, e.g. after its kind was
    // changed.
    const int row = m_model->RowOf(*index);
    if (row >= 0) {
        VSTJournal->setCurrentIndex(m_model->index(row, 0));
    }
}

void JournalPage::ButtonJournalDeleteClick() {
    const std::optional<std::size_t> index = CurrentEntry();
    if (!index) {
        return;
    }
    // The question names the quitter and shows the entry's moment, kind and details.
    const JournalEntry& entry = m_context.Journal.Entries().at(*index);
    const QString question =
        tr("Delete this entry of %1's journal?\n\n%2 — %3: %4")
            .arg(QString::fromStdString(entry.Who), JournalTexts::MomentText(entry.Moment),
                 JournalTexts::KindText(entry.Kind), JournalTexts::Details(entry));
    if (!Confirm(question)) {
        return;
    }
    // The row is read before Remove, because the removal refills the list through the changed
    // signal.
    const int row = VSTJournal->currentIndex().row();
    m_context.Journal.Remove(*index);
    // The next entry down takes the place of the one deleted.
    const int rows = m_model->rowCount();
    // The same row, kept within the list that is left: deleting row 4 of 5 chooses row 3, and
    // deleting row 1 of 5 chooses the entry that was below it. An emptied list chooses nothing.
    if (rows > 0) {
        VSTJournal->setCurrentIndex(m_model->index(std::min(row, rows - 1), 0));
    }
}

void JournalPage::ButtonJournalUndoClick() {
    // The store's changed signal refreshes the page, and UpdateButtons then reads CanUndo again.
    m_context.Journal.Undo();
}

} // namespace ashtally
