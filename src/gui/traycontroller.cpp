#include "gui/traycontroller.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLocale>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <cmath>

#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "util/numberedstrings.h"

namespace ashtally {

namespace {

// The notification area cuts a balloon's title and text to these lengths.
constexpr qsizetype kBalloonTitleLength = 63;
constexpr qsizetype kBalloonTextLength = 255;
// How often the hint's figure is worked out again.
constexpr int kToolTipMs = 60 * 1000;

} // namespace

TrayController::TrayController(QWidget& window, MainContext& context)
    : QObject(&window), m_window(window), m_context(context),
      m_caption(QStringLiteral("Ashtally")) {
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
                    // A second click soon after the first arrives as a double click: every click
                    // switches, however quick.
                    if (reason == QSystemTrayIcon::Trigger ||
                        reason == QSystemTrayIcon::DoubleClick) {
                        ToggleApplication();
                    }
                    TrayIconClick(reason == QSystemTrayIcon::Context);
                });
            });
    TipTimer = new QTimer(this);
    TipTimer->setObjectName(QStringLiteral("TipTimer"));
    TipTimer->setInterval(kToolTipMs);
    connect(TipTimer, &QTimer::timeout, this, [this] { Guard([this] { RefreshToolTip(); }); });
    m_window.installEventFilter(this);
    m_asked.start();
    NotificationAreaAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
}

void TrayController::ShowIcon() {
    RefreshToolTip();
    TipTimer->start();
    TrayIcon->show();
}

void TrayController::HideIcon() {
    TipTimer->stop();
    TrayIcon->hide();
}

void TrayController::SetHint(const QString& hint) {
    m_caption = hint;
    RefreshToolTip();
}

QString TrayController::ToolTip() const {
    const Quitter* user = m_context.User;
    if (user == nullptr) {
        return m_caption;
    }
    const double quit = m_context.Now() - user->QuitDate;
    if (!std::isfinite(quit) || quit < 0) {
        return tr("%1 — not quit yet").arg(m_caption);
    }
    if (quit < 1) {
        const auto hours = static_cast<long long>(std::floor(quit * 24));
        return hours == 1 ? tr("%1 — 1 hour quit").arg(m_caption)
                          : tr("%1 — %2 hours quit").arg(m_caption, QLocale().toString(hours));
    }
    const auto days = static_cast<long long>(std::floor(quit));
    return days == 1 ? tr("%1 — 1 day quit").arg(m_caption)
                     : tr("%1 — %2 days quit").arg(m_caption, QLocale().toString(days));
}

void TrayController::RefreshToolTip() {
    const QString tip = ToolTip();
    if (TrayIcon->toolTip() != tip) {
        TrayIcon->setToolTip(tip);
    }
}

QString TrayController::ShortenedText(const QString& text, qsizetype limit) {
    if (text.size() <= limit) {
        return text;
    }
    if (limit <= 1) {
        return QString(QChar(0x2026)).left(limit);
    }
    // Room for the ellipsis; never half of a character that takes two code units.
    qsizetype cut = limit - 1;
    if (text.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    // Back to the end of the last whole word, unless that gives up more than half the room.
    qsizetype wordEnd = cut;
    while (wordEnd > 0 && !text.at(wordEnd).isSpace()) {
        --wordEnd;
    }
    if (wordEnd > limit / 2) {
        cut = wordEnd;
    }
    QString kept = text.left(cut);
    while (!kept.isEmpty() && kept.back().isSpace()) {
        kept.chop(1);
    }
    return kept + QChar(0x2026);
}

void TrayController::StartHidden() {
    // As a hide of the program's own, but without the balloon: the window is never shown
    // until the icon is clicked; where the icon cannot take it, a minimised window.
    m_hidden = true;
    m_asked.restart();
    if (!IconTakesWindow()) {
        m_window.showMinimized();
    }
    RefreshToolTip();
    Guard([this] { emit applicationMinimised(); });
}

void TrayController::ShowBalloon(const QString& text, int duration) {
    TrayIcon->showMessage(ShortenedText(m_window.windowTitle(), kBalloonTitleLength),
                          ShortenedText(text, kBalloonTextLength), QSystemTrayIcon::Information,
                          duration);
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

bool TrayController::IconTakesWindow() const {
    return NotificationAreaAvailable() && TrayIcon->isVisible();
}

bool TrayController::Settling() const {
    return m_asked.isValid() && m_asked.elapsed() < kSettleMs;
}

void TrayController::ToggleApplication() {
    if (m_hidden) {
        ShowApplication();
    } else {
        HideApplication();
    }
}

void TrayController::HideApplication() {
    if (m_hidden) {
        return;
    }
    m_hidden = true;
    m_asked.restart();
    // Straight into the notification area: no minimise for the window manager to animate and
    // report late. Where there is none, an ordinary minimised window.
    Reassert();
    RefreshToolTip();
    Guard([this] { ApplicationEventsMinimize(); });
}

void TrayController::ShowApplication() {
    const bool wasHidden = m_hidden;
    m_hidden = false;
    m_asked.restart();
    Reassert();
    m_window.raise();
    m_window.activateWindow();
    if (wasHidden) {
        RefreshToolTip();
        Guard([this] { ApplicationEventsRestore(); });
    }
}

void TrayController::Reassert() {
    if (m_hidden) {
        if (IconTakesWindow()) {
            if (m_window.isVisible()) {
                m_window.hide();
            }
        } else if (!m_window.isMinimized()) {
            m_window.setWindowState(m_window.windowState() | Qt::WindowMinimized);
        }
        return;
    }
    // Not minimised before it is mapped again, so that it comes back as a normal window.
    if (m_window.isMinimized()) {
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    }
    if (!m_window.isVisible()) {
        m_window.show();
    }
}

bool TrayController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::WindowStateChange) {
        WindowStateChanged();
    }
    return QObject::eventFilter(watched, event);
}

void TrayController::WindowStateChanged() {
    const bool minimised = m_window.isMinimized();
    // As asked; or the state of a window hidden in the notification area, which shows nowhere.
    if (minimised == m_hidden || !m_window.isVisible()) {
        return;
    }
    if (Settling()) {
        // A late report of an earlier state: the window goes back to the state asked for, once
        // the report has been dealt with.
        QTimer::singleShot(0, this, [this] { Reassert(); });
        return;
    }
    // The user changed the state outside the program: minimised the window (its box, its
    // menu, a key of the window manager), or restored it from the task bar.
    if (minimised) {
        m_hidden = true;
        m_asked.restart();
        if (IconTakesWindow()) {
            QTimer::singleShot(0, this, [this] { Reassert(); });
        }
        RefreshToolTip();
        Guard([this] { ApplicationEventsMinimize(); });
    } else {
        m_hidden = false;
        m_asked.restart();
        RefreshToolTip();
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
