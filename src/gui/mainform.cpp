#include "gui/mainform.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "gui/announcer.h"
#include "gui/cravingpanel.h"
#include "gui/errordisplay.h"
#include "gui/guard.h"
#include "gui/journalstore.h"
#include "gui/linklabel.h"
#include "gui/longhints.h"
#include "gui/maincontext.h"
#include "gui/optionbinding.h"
#include "gui/pages/aboutpage.h"
#include "gui/pages/buddiespage.h"
#include "gui/pages/emailpage.h"
#include "gui/pages/healthpage.h"
#include "gui/pages/journalpage.h"
#include "gui/pages/linkspage.h"
#include "gui/pages/milestoneoptionspage.h"
#include "gui/pages/milestonespage.h"
#include "gui/pages/programoptionspage.h"
#include "gui/pages/progresspage.h"
#include "gui/pages/quitreasonspage.h"
#include "gui/pages/todaypage.h"
#include "gui/programobjects.h"
#include "gui/quittersmodel.h"
#include "gui/sidebar.h"
#include "gui/titlestrip.h"
#include "gui/traycontroller.h"
#include "settings/datafolder.h"
#include "settings/inifile.h"
#include "settings/options.h"
#include "settings/programstate.h"
#include "util/appdatafolder.h"

namespace ashtally {

namespace {

constexpr const char* kPlacementSection = "Placement";
constexpr const char* kGeometryKey = "Geometry";
constexpr int kDesignedWidth = 619;
constexpr int kDesignedHeight = 427;

void ReportMessage(const std::string& message) {
    ReportError(QString::fromStdString(message));
}

// What reading the data folder has to tell, in its order: the error of an unreadable quitters
// file, then what concerns the options file, then the quitters file's unread lines. The
// options file's messages, one per bad value, are summed up on their own, so that a thousand of
// them leave room for the quitters file's.
void ReportStartWarnings(const DataFolderContents& data) {
    auto warning = data.Warnings.begin();
    auto optionsEnd = data.Warnings.end();
    if (data.QuittersFile.Unreadable && warning != optionsEnd) {
        ReportMessage(*warning++);
    }
    // After the options' messages: the quitters file's unread lines, then the journal's.
    const auto trailing = static_cast<std::ptrdiff_t>(!data.UnreadLines.empty()) +
                          static_cast<std::ptrdiff_t>(data.JournalFile.Unreadable) +
                          static_cast<std::ptrdiff_t>(!data.Journal.UnreadLines.empty());
    optionsEnd -= std::min(trailing, optionsEnd - warning);
    {
        MessageGathering optionsFile;
        for (; warning != optionsEnd; ++warning) {
            ReportMessage(*warning);
        }
    }
    for (; warning != data.Warnings.end(); ++warning) {
        ReportMessage(*warning);
    }
}

} // namespace

TMainForm::TMainForm(ProgramObjects& program, QWidget* parent)
    : QWidget(parent), m_program(program), m_startMessages(std::make_unique<ReportHold>()),
      m_context(std::make_unique<MainContext>(program, this)) {
    BuildWindow();
    ConnectPages();
    AskAfterFailedSave = [this](const QString& message) {
        QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::NoButton, this);
        QPushButton* tryAgain = box.addButton(tr("&Try again"), QMessageBox::AcceptRole);
        QPushButton* quit = box.addButton(tr("&Quit without saving"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(tryAgain);
        box.exec();
        if (box.clickedButton() == tryAgain) {
            return FailedSaveChoice::TryAgain;
        }
        return box.clickedButton() == quit ? FailedSaveChoice::QuitWithoutSaving
                                           : FailedSaveChoice::KeepOpen;
    };
    // Whatever start-up has to say comes in one message.
    MessageGathering gathering;
    Guard([this] { FormCreate(); });
}

TMainForm::~TMainForm() = default;

Quitter* TMainForm::User() const {
    return m_context->User;
}

QuittersModel& TMainForm::Quitters() const {
    return m_context->Quitters;
}

void TMainForm::BuildWindow() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ashtally"));

    // The title strip: the selected item's caption, white and bold on grey.
    const TitleStrip strip = MakeTitleStrip(this, tr("Today"));
    Panel = strip.Panel;
    lblTitle = strip.Title;

    Side = new SideBar(this);
    Side->setFixedWidth(124);

    MainContext& context = *m_context;
    Notebook = new QStackedWidget(this);
    Notebook->setObjectName(QStringLiteral("Notebook"));
    Today = new TodayPage(context);
    Milestones = new MilestonesPage(context);
    Email = new EmailPage(context);
    Links = new LinksPage;
    Buddies = new BuddiesPage(context);
    MilSetup = new MilestoneOptionsPage(context);
    Setup = new ProgramOptionsPage(context);
    About = new AboutPage;
    QuitReasons = new QuitReasonsPage;
    Health = new HealthPage(context);
    JournalBook = new JournalPage(context);
    Progress = new ProgressPage(context);
    // In the order of the page numbers.
    for (QWidget* page :
         std::initializer_list<QWidget*>{Today, Milestones, Email, Links, Buddies, MilSetup, Setup,
                                         About, QuitReasons, Health, JournalBook, Progress}) {
        Notebook->addWidget(page);
    }

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(Side);
    body->addWidget(Notebook, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel);
    layout->addLayout(body, 1);

    Announce = new Announcer(*this, context);
    Tray = new TrayController(*this, context);
    Craving = std::make_unique<CravingPanel>(context);
    AddShortcuts();
}

// The keys that work wherever the focus is in the window.
void TMainForm::AddShortcuts() {
    const auto add = [this](const char* name, const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        // Our key, and the desktop's own for the command where it is another; a key twice would
        // make the shortcut ambiguous.
        QList<QKeySequence> distinct;
        for (const QKeySequence& key : keys) {
            if (!key.isEmpty() && !distinct.contains(key)) {
                distinct.append(key);
            }
        }
        action->setShortcuts(distinct);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    // Quitting saves, as closing the window does.
    add("ActionQuit", {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(QKeySequence::Quit)},
        [this] { close(); });
    add("ActionHelp", {QKeySequence(Qt::Key_F1), QKeySequence(QKeySequence::HelpContents)},
        [this] { Guard([this] { OpenHelp(); }); });
    // Through every side-bar item of both groups, going round at the ends.
    add("ActionNextPage", {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        [this] { Side->SelectNext(1); });
    add("ActionPreviousPage", {QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        [this] { Side->SelectNext(-1); });
}

QString TMainForm::HelpFile() const {
    return QString::fromStdString(m_program.HelpFolder()) + QStringLiteral("Ashtally.html");
}

void TMainForm::OpenHelp() {
    LinkLabel::OpenTarget(HelpFile());
}

// What one page or helper needs of another goes through here: the shared sources of the
// context, and the few events that concern more than one of them.
void TMainForm::ConnectPages() {
    MainContext& context = *m_context;
    context.MilestoneSettingsShown = [this] { return MilSetup->MilestoneSettingsShown(); };
    context.StatsSettingsShown = [this] { return MilSetup->StatsSettingsShown(); };
    context.TodayTemplate = [this] { return Setup->TodayTemplate(); };
    context.ClipboardText = [this] { return Setup->ClipboardText(); };
    context.TodayText = [this] { return Today->StatsText(); };

    connect(Side, &SideBar::selectedItemChanged, this, [this](const SideBar::Item& item) {
        Guard([&] { SideBarChangeSelectedItem(item.Page, item.Caption, item.Marker); });
    });
    connect(MilSetup, &MilestoneOptionsPage::setDefaultsRequested, this,
            Guarded(this, &TMainForm::buttonSetDefClick));
    // The Today selector lists the quitters as they were when last filled.
    connect(Buddies, &BuddiesPage::quittersChanged, Today, &TodayPage::FillBuddyBox);
    connect(Today, &TodayPage::milestoneWindowRequested, Announce,
            Guarded(Announce, &Announcer::ButtonShowMilestoneWinClick));
    // The strip above a broken Today text leads to its template; the welcome's values show in
    // the editor of "Me"; the Links page follows the links text as it is typed.
    connect(Today, &TodayPage::todayTemplateWanted, this, [this] { ShowPage(PageSetup); });
    connect(Today, &TodayPage::userChanged, Buddies, &BuddiesPage::ReloadFocused);
    connect(Setup, &ProgramOptionsPage::linksTextChanged, Links,
            [this] { Links->SetLinks(Setup->LinksText()); });
    connect(Announce, &Announcer::applicationWanted, Tray, &TrayController::ShowApplication);
    // Minimised, the milestone check slows down and the Today refresh rests.
    connect(Tray, &TrayController::applicationMinimised, Announce,
            &Announcer::ApplicationMinimised);
    connect(Tray, &TrayController::applicationMinimised, Today, &TodayPage::StopRefresh);
    connect(Tray, &TrayController::applicationRestored, Announce, &Announcer::ApplicationRestored);
    connect(Tray, &TrayController::applicationRestored, Today, &TodayPage::StartRefresh);
    // A craving is logged from the Today page, the Journal page or the icon's menu (the user's).
    connect(Today, &TodayPage::cravingRequested, this, &TMainForm::OpenCravingPanel);
    connect(JournalBook, &JournalPage::cravingRequested, this, &TMainForm::OpenCravingPanel);
    connect(Tray, &TrayController::cravingRequested, this, [this] {
        if (User() != nullptr) {
            OpenCravingPanel(QString::fromStdString(User()->Name));
        }
    });
}

void TMainForm::OpenCravingPanel(const QString& who) {
    Craving->Open(who.toStdString());
}

std::string TMainForm::OptionsFile() const {
    return m_dataFolder + "options.ini";
}

std::string TMainForm::QuittersFile() const {
    return m_dataFolder + "buddies.csv";
}

std::string TMainForm::FindDataFolder() {
    return AppDataFolder(true, false, "Ashtally");
}

void TMainForm::FormCreate() {
    m_dataFolder = FindDataFolder();
    Notebook->setCurrentIndex(PageToday);
    qApp->installEventFilter(new LongHints(this));
    m_context->Mile.MilestonesDirty = true;

    // What a save cut short by a kill or a crash left behind goes before anything is read.
    RemoveInterruptedSaves(m_dataFolder);
    // Each file that cannot be read is reported, and start-up goes on with the defaults, so the
    // user is never left without an entry or without options.
    DataFolderContents data = LoadDataFolder(m_dataFolder, *m_program.Options, m_program.Strings,
                                             m_program.Regional, m_context->Now());
    ReportStartWarnings(data);
    m_program.Options->SetMessageHandler(ReportMessage);
    m_quittersUnreadable = data.QuittersFile.Unreadable;
    m_optionsUnreadable = data.OptionsFile.Unreadable;
    m_unreadLines = std::move(data.UnreadLines);
    for (Quitter& quitter : data.Quitters) {
        m_context->Quitters.Append(std::move(quitter));
    }
    m_context->User = &m_context->Quitters.At(0);
    m_context->Journal.Load(m_dataFolder + kJournalFileName, std::move(data.Journal),
                            data.JournalFile.Unreadable);
    m_context->Mile.LastAnnounced = data.State.LastAnnounced;

    Today->FillBuddyBox();
    ApplyOptions();
    if (data.FirstStart) {
        Today->OfferWelcome();
    }
    Today->StartRefresh();
    Announce->Start();
    Tray->ShowIcon();
}

void TMainForm::RestorePlacement() {
    Guard([this] {
        // Never smaller than the pages need, so no text is ever cut: 500 x 400 at the least,
        // more where the texts, the language or the scale factor ask for it. The pages not shown
        // yet take their style's fonts and sizes first.
        ensurePolished();
        setMinimumSize(QSize(500, 400).expandedTo(minimumSizeHint()));
        const QSize designed = QSize(kDesignedWidth, kDesignedHeight).expandedTo(minimumSize());
        if (!m_optionsUnreadable) {
            const IniFile ini(OptionsFile());
            const auto geometry = ini.ReadString(kPlacementSection, kGeometryKey);
            if (geometry &&
                restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*geometry)))) {
                // A placement saved under other fonts or another scale may be too small now.
                resize(size().expandedTo(minimumSize()));
                return;
            }
        }
        // No placement yet: the designed size, centred on the screen.
        resize(designed);
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(designed.width() / 2, designed.height() / 2));
        }
    });
}

bool TMainForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // A page shown for the first time (or a text that grew) can need more room than the window
    // had: the window's least size follows, and the window grows with it.
    if (event->type() == QEvent::LayoutRequest && m_shown) {
        const QSize least = minimumSize().expandedTo(minimumSizeHint());
        if (least != minimumSize()) {
            setMinimumSize(least);
        }
    }
    return handled;
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShowOnce();
    if (m_startMessages != nullptr && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (m_startMessages != nullptr && watched == windowHandle() &&
        event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // After the window has been drawn: the messages come over it, never before it.
        QTimer::singleShot(0, this, [this] { m_startMessages.reset(); });
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::FormShowOnce() {
    if (!m_shown) {
        m_shown = true;
        Guard([this] { FormShow(); });
    }
}

void TMainForm::StartQuietly() {
    // What the first show does comes first, so the milestones are there to be watched.
    FormShowOnce();
    Tray->StartHidden();
}

void TMainForm::ShowPage(Page page) {
    for (int group = 0; group < Side->GroupCount(); ++group) {
        for (int index = 0; index < Side->ItemCount(group); ++index) {
            if (Side->ItemAt(group, index).Page == page) {
                Side->SelectItem(group, index);
                return;
            }
        }
    }
}

void TMainForm::FormShow() {
    // What the first refresh and the first milestone rebuild have to say comes in one message.
    MessageGathering gathering;
    About->SetTexts();
    // The About texts are in now; the window grows if they need more room. The page is hidden,
    // so the page area is told by hand that its needs may have changed.
    Notebook->updateGeometry();
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    Buddies->StartFocusTracking();
    // A broken Today template is reported, and the picture and the rest still come.
    Guard([this] { Today->TimerTimer(); });
    Guard([this] { Today->ChooseTodayPicture(); });
    Guard([this] { m_context->BuildMilestones(); });
    Side->MarkSelected(0, 0);
    lblTitle->setText(Side->ItemAt(0, 0).Caption);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    Guard([this] { FormClose(); });
    bool saved = false;
    for (;;) {
        const std::vector<SaveProblem> problems = SaveData();
        if (problems.empty()) {
            saved = true;
            break;
        }
        const QString message = FailedSaveMessage(problems);
        if (m_sessionEnding) {
            // Nobody may be there to answer: said once, and the program ends.
            ReportError(message);
            break;
        }
        const FailedSaveChoice choice = AskAfterFailedSave(message);
        if (m_sessionEnding || choice == FailedSaveChoice::TryAgain) {
            continue;
        }
        if (choice == FailedSaveChoice::QuitWithoutSaving) {
            break;
        }
        // The window stays open, as it was, and a later close tries again.
        event->ignore();
        ResumeAfterClose();
        return;
    }
    m_closed = true;
    Tray->HideIcon();
    Announce->HideWindow();
    Craving->hide();
    event->accept();
    emit finished(saved);
}

void TMainForm::FormClose() {
    Today->StopRefresh();
    Announce->Stop();
    Today->ClearPicture();
}

void TMainForm::ResumeAfterClose() {
    Today->StartRefresh();
    Announce->Start();
    Guard([this] { Today->ChooseTodayPicture(); });
}

std::vector<TMainForm::SaveProblem> TMainForm::SaveData() {
    std::vector<SaveProblem> problems;
    const auto attempt = [&problems](const char* file, const std::function<void()>& write) {
        try {
            write();
        } catch (...) {
            problems.push_back(
                {QString::fromLatin1(file), ExceptionMessage(std::current_exception())});
        }
    };
    if (!m_quittersUnreadable) {
        attempt("buddies.csv", [this] {
            WriteQuittersFile(QuittersFile(), m_context->Quitters.Snapshot(), m_unreadLines,
                              m_program.Regional);
        });
    }
    {
        // Values that do not convert into their options are told in one message.
        MessageGathering gathering;
        // What the user did not change keeps the value it was read with.
        ControlsToOptions(this, *m_program.Options, UnchangedControls::Skip);
    }
    if (!m_optionsUnreadable) {
        attempt("options.ini", [this] {
            // The options, the placement and what the program remembers go into the file in
            // one write.
            IniFile ini(OptionsFile());
            m_program.Options->SaveToIni(ini);
            ini.WriteString(kPlacementSection, kGeometryKey,
                            saveGeometry().toBase64().toStdString());
            WriteProgramState(ini, ProgramState{m_context->Mile.LastAnnounced});
            ini.Save();
        });
    }
    // The journal is written at each change; a change whose write failed gets another try.
    attempt("journal.csv", [this] { m_context->Journal.SaveIfUnsaved(); });
    return problems;
}

QString TMainForm::FailedSaveMessage(const std::vector<SaveProblem>& problems) const {
    QStringList errors;
    QString lost;
    for (const SaveProblem& problem : problems) {
        errors.append(problem.Error);
        QString what;
        if (problem.File == QLatin1String("buddies.csv")) {
            what = tr("the quitters (%1)");
        } else if (problem.File == QLatin1String("journal.csv")) {
            what = tr("the journal entries not yet written (%1)");
        } else {
            what = tr("the options and the window placement (%1)");
        }
        lost += QStringLiteral("\n\u2022 ") + what.arg(problem.File);
    }
    const QString consequence =
        m_sessionEnding
            ? tr("The program ends without saving; what changed since it started is lost:")
            : tr("If you quit without saving, what changed since the program started is lost:");
    return tr("Your data could not be saved.") + QStringLiteral("\n\n") +
           errors.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + consequence + lost;
}

void TMainForm::EndSession() {
    m_sessionEnding = true;
    QTimer::singleShot(0, this, [this] { close(); });
}

void TMainForm::BringToFront() {
    Tray->ShowApplication();
}

void TMainForm::ApplyOptions() {
    OptionsToControls(this, *m_program.Options, ReportMessage);
    Tray->SetHint(windowTitle());
    // The Links page shows the option set's links; edits in the links box reach it as they are
    // typed.
    Links->SetLinks(m_program.Options->GetStr(omemLinks));
}

void TMainForm::buttonSetDefClick() {
    MessageGathering gathering;
    m_program.Options = m_program.NewOptions();
    m_program.Options->SetMessageHandler(ReportMessage);
    m_context->Mile.MilestonesDirty = true;
    const QString reasons = QuitReasons->Reasons();
    ApplyOptions();
    QuitReasons->SetReasons(reasons);
}

void TMainForm::SideBarChangeSelectedItem(int page, const QString& caption, const QString& marker) {
    Notebook->setCurrentIndex(page);
    Today->SelectUser();
    lblTitle->setText(caption);
    Buddies->ShowMe(marker == QLatin1String("me"));
    if (auto* shown = qobject_cast<NotebookPage*>(Notebook->widget(page))) {
        shown->Enter();
    }
}

} // namespace ashtally
