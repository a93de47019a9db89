#pragma once
// Turns SIGTERM and SIGINT into a quit of the Qt event loop: the signal
// handler only writes a byte to a pipe, and a socket notifier reads it on
// the event loop's thread.
#include <QObject>

class QSocketNotifier;

namespace brickvault::server {

class StopSignals : public QObject {
public:
    // Installs the handlers; the application quits on the first signal.
    StopSignals();
    ~StopSignals() override;

    int received() const { return received_; } // the signal number, 0 before

private:
    QSocketNotifier* notifier_ = nullptr;
    int received_ = 0;
};

} // namespace brickvault::server
