#pragma once
// Hands POSIX signals to the event loop. The handler does the one thing a
// handler may safely do, writing the signal's number into a pipe; a socket
// notifier reads it on the thread that made the SignalPipe, where any Qt
// call is allowed.

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace brickvault {

class SignalPipe {
public:
    // Installs a handler for each of the signal numbers; arrived runs in the
    // event loop with the number of a signal that came in. Signals that
    // arrive together may be reported once, by the first of them. The
    // handlers are process-wide, so only one SignalPipe can be installed at
    // a time; a second one stays uninstalled.
    SignalPipe(std::initializer_list<int> numbers, std::function<void(int)> arrived);
    // Puts the default actions back and closes the pipe.
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Whether the pipe and the handlers could be set up.
    bool Installed() const { return notifier_ != nullptr; }

private:
    void ReadPipe();

    std::vector<int> numbers_;
    int readEnd_ = -1;
    std::function<void(int)> arrived_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace brickvault
