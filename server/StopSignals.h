#pragma once
// Turns SIGTERM and SIGINT into a quit of the Qt event loop; the signals
// reach the event loop's thread through a SignalPipe.
#include <QObject>

#include <memory>

namespace brickvault {
class SignalPipe;
}

class StopSignals : public QObject {
public:
    // Installs the handlers; the application quits on the first signal.
    StopSignals();
    ~StopSignals() override;

    int received() const { return received_; } // the signal number, 0 before

private:
    std::unique_ptr<brickvault::SignalPipe> signalPipe_;
    int received_ = 0;
};
