#pragma once

#include <QObject>

class QSocketNotifier;

namespace ashtally {

// Turns SIGTERM, SIGHUP (a terminal closing, some log-outs) and SIGINT into a Qt signal
// delivered on the GUI thread, so that ending the program from outside saves exactly as closing
// its window does. Made first thing at start, so that no message box of start-up is ever open
// while these signals still end the program at once.
class ShutdownSignals : public QObject {
    Q_OBJECT

public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

    // One of the signals has arrived (it stays so).
    bool Requested() const { return m_requested; }

signals:
    void shutdownRequested();

private:
    void OnReadable();

    QSocketNotifier* m_notifier = nullptr;
    bool m_requested = false;
};

} // namespace ashtally
