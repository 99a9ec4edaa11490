#include "gui/traycontroller.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "util/numberedstrings.h"

namespace ashtally {

namespace {

// The notification area cuts a balloon's title and text to these lengths.
constexpr qsizetype kBalloonTitleLength = 63;
constexpr qsizetype kBalloonTextLength = 255;

} // namespace

TrayController::TrayController(QWidget& window, MainContext& context)
    : QObject(&window), m_window(window), m_context(context) {
    setObjectName(QStringLiteral("TrayController"));
    TrayIcon = new QSystemTrayIcon(this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setIcon(QApplication::windowIcon());
    TrayMenu = new QMenu(&m_window);
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    TrayLogCraving = TrayMenu->addAction(tr("Log a craving…"));
    TrayLogCraving->setObjectName(QStringLiteral("TrayLogCraving"));
    connect(TrayLogCraving, &QAction::triggered, this, &TrayController::cravingRequested);
    TrayIcon->setContextMenu(TrayMenu);
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                Guard([&] {
                    if (reason == QSystemTrayIcon::Trigger) {
                        // A left click shows a hidden program and hides a shown one.
                        if (m_hidden) {
                            ShowApplication();
                        } else {
                            HideApplication();
                        }
                    }
                    TrayIconClick(reason == QSystemTrayIcon::Context);
                });
            });
    m_window.installEventFilter(this);
    NotificationAreaAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
}

void TrayController::ShowIcon() {
    TrayIcon->show();
}

void TrayController::HideIcon() {
    TrayIcon->hide();
}

void TrayController::SetHint(const QString& hint) {
    TrayIcon->setToolTip(hint);
}

void TrayController::StartHidden() {
    if (!NotificationAreaAvailable()) {
        m_window.showMinimized();
        return;
    }
    // Marked hidden first, so that the state change below is no minimise of the user's, which
    // would bring the balloon; the window is minimised only so that showing it restores it.
    m_hidden = true;
    m_window.setWindowState(m_window.windowState() | Qt::WindowMinimized);
    Guard([this] { emit applicationMinimised(); });
}

void TrayController::ShowBalloon(const QString& text, int duration) {
    TrayIcon->showMessage(m_window.windowTitle().left(kBalloonTitleLength),
                          text.left(kBalloonTextLength), QSystemTrayIcon::Information, duration);
}

void TrayController::TrayIconClick(bool rightButton) {
    if (!rightButton) {
        return;
    }
    const QString text = m_context.ClipboardText();
    QGuiApplication::clipboard()->setText(text);
    const QString heading = QString::fromStdString(m_context.Program.Strings.Get(sBalloonCopied));
    ShowBalloon(heading + QStringLiteral("\n\n") + text, 3000);
}

void TrayController::HideApplication() {
    if (!m_hidden) {
        m_window.setWindowState(m_window.windowState() | Qt::WindowMinimized);
    }
}

void TrayController::ShowApplication() {
    if (m_hidden || m_window.isMinimized() || !m_window.isVisible()) {
        m_window.show();
        m_window.setWindowState((m_window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
    m_window.raise();
    m_window.activateWindow();
}

bool TrayController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::WindowStateChange) {
        WindowStateChanged();
    }
    return QObject::eventFilter(watched, event);
}

void TrayController::WindowStateChanged() {
    if (m_window.isMinimized() && !m_hidden) {
        m_hidden = true;
        // Into the notification area, off the task bar. Where the desktop has none, the
        // window stays an ordinary minimised window, so the user can always get it back.
        if (NotificationAreaAvailable() && TrayIcon->isVisible()) {
            QTimer::singleShot(0, this, [this] {
                if (m_hidden) {
                    m_window.hide();
                }
            });
        }
        Guard([this] { ApplicationEventsMinimize(); });
    } else if (!m_window.isMinimized() && m_hidden) {
        m_hidden = false;
        Guard([this] { ApplicationEventsRestore(); });
    }
}

void TrayController::ApplicationEventsMinimize() {
    if (!m_minimiseBalloonShown) {
        m_minimiseBalloonShown = true;
        ShowBalloon(QString::fromStdString(m_context.Program.Strings.Get(sBalloonFirstMinimise)),
                    4000);
    }
    emit applicationMinimised();
}

void TrayController::ApplicationEventsRestore() {
    emit applicationRestored();
}

} // namespace ashtally
