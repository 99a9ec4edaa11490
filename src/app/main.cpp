// Ashtally: a companion for people who have stopped smoking.
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSessionManager>

#include <cstring>
#include <iostream>

#include "app/application.h"
#include "app/errorreporter.h"
#include "app/instanceguard.h"
#include "app/shutdownsignals.h"
#include "app/startoptions.h"
#include "gui/mainform.h"
#include "gui/palettecolours.h"
#include "gui/programobjects.h"
#include "platform/languagemodule.h"
#include "platform/systemclock.h"
#include "platform/systemregional.h"
#include "platform/translatedstrings.h"

namespace {

// The program icon: the small, bolder drawings where they exist, the scalable one above them.
QIcon ProgramIcon() {
    QIcon icon(QStringLiteral(":/icons/ashtally.svg"));
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/ashtally-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    using namespace ashtally;

    // Answered before the application object exists, so it needs no display and opens nothing.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "ashtally " ASHTALLY_VERSION "\n";
            return 0;
        }
    }

    Application app(argc, argv);
    // Before anything can show a message: from here on, ending the program from outside saves.
    ShutdownSignals shutdown;
    Application::setApplicationName(QStringLiteral("Ashtally"));
    Application::setApplicationDisplayName(QStringLiteral("Ashtally"));
    Application::setApplicationVersion(QStringLiteral(ASHTALLY_VERSION));
    // The application id: the desktop entry, the icon and the metainfo are named after it.
    Application::setDesktopFileName(QStringLiteral("org.ashtally.Ashtally"));
    Application::setWindowIcon(ProgramIcon());
    // The dark colours on request, to see (and show) the program in them on any desktop; with
    // "-style Fusion" they look as a dark desktop's would.
    if (qgetenv("ASHTALLY_PALETTE") == "dark") {
        Application::setPalette(DarkPalette());
    }

    // One copy per data folder: a second start brings the first forward and ends at once.
    InstanceGuard instance(QString::fromStdString(TMainForm::FindDataFolder()));
    if (instance.Claim() == InstanceGuard::Outcome::AlreadyRunning) {
        return 0;
    }

    // Messages no handler dealt with appear in an error box.
    MessageBoxReporter messageBox;
    ErrorReporter::Install(&messageBox);
    // A log-out, SIGTERM, SIGHUP and SIGINT close the window, which saves as a close by the
    // user does, once and without asking; a box open at that moment is closed first.
    TMainForm* window = nullptr;
    const auto endSession = [&messageBox, &window] {
        messageBox.EndSession();
        if (window != nullptr) {
            window->EndSession();
        }
    };
    QObject::connect(&shutdown, &ShutdownSignals::shutdownRequested, &app, endSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&endSession](QSessionManager&) { endSession(); });

    // The user's language, before any option default is read.
    const LanguageModule language;

    const std::string programFolder =
        QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";

    static const SystemClock clock;
    static const TranslatedStrings strings;
    ProgramObjects program(clock, strings, SystemRegionalSettings(), programFolder,
                           ProgramObjects::FindImagesFolder(programFolder));

    TMainForm mainForm(program);
    window = &mainForm;
    mainForm.RestorePlacement();
    QObject::connect(&instance, &InstanceGuard::activationRequested, &mainForm,
                     &TMainForm::BringToFront);

    // Closing the main window ends the program, whatever other windows are open, and nothing
    // else does: not the last shown window closing while the main window rests in the
    // notification area. The exit status tells whether the data was saved.
    Application::setQuitOnLastWindowClosed(false);
    QObject::connect(
        &mainForm, &TMainForm::finished, &app,
        [](bool saved) { QCoreApplication::exit(saved ? 0 : 1); }, Qt::QueuedConnection);

    if (shutdown.Requested()) {
        // Asked to end while start-up was still going: save and end.
        mainForm.EndSession();
    } else if (ReadStartOptions(QCoreApplication::arguments()).Quietly) {
        // Started at logon: into the notification area, out of the way.
        mainForm.StartQuietly();
    } else {
        mainForm.show();
    }
    return Application::exec();
}
