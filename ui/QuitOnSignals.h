#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (a plain kill, Ctrl+C, logging out) into
// a normal quit, so that shutdown still writes the settings and the high
// scores. The signals reach the event loop through a SignalPipe; the quit
// itself runs there: any open dialog is closed as its
// close box would close it (the owner's callback first abandons whatever
// would keep a window open), and once none is left the application quits.

#include <QObject>

#include <functional>
#include <memory>

class QTimer;

namespace brickvault {

class SignalPipe;

class QuitOnSignals : public QObject {
public:
    // Installs the handlers; the destructor puts the default ones back.
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

    // Whether the handlers could be installed.
    bool Installed() const;

    // Runs before each attempt to close a window during the quit.
    void BeforeClosingWindows(std::function<void()> callback) { beforeClosing_ = std::move(callback); }

private:
    void SignalArrived();
    void CloseNextWindow();

    std::unique_ptr<SignalPipe> signalPipe_;
    QTimer* closing_ = nullptr;
    int stepsOnSameWindow_ = 0;
    QObject* lastWindow_ = nullptr;
    std::function<void()> beforeClosing_;
};

} // namespace brickvault
