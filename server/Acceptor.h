#pragma once
// Takes the connections that wait on a listening socket. When the process
// has no descriptor left (or the kernel no memory for one more socket),
// accept fails while the connections go on waiting, so the listening socket
// stays readable: watching it then would make the event loop spin at full
// speed. The acceptor stops watching until a descriptor frees (the owner
// calls DescriptorFreed when a connection closes) or, as a fallback for
// descriptors freed elsewhere, a short while has passed. It says so once
// when it starts to wait and once when every waiting connection is in.
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <functional>

namespace brickvault::server {

class Acceptor : public QObject {
public:
    using NewConnection = std::function<void(qintptr descriptor)>;
    using Notice = std::function<void(const QString& text)>;

    // listeningDescriptor stays owned by the caller and must outlive this.
    Acceptor(qintptr listeningDescriptor, NewConnection onConnection, Notice notice);

    // A descriptor has been closed: try the waiting connections again.
    void DescriptorFreed();
    bool paused() const { return paused_; }

    // How long a pause lasts at most when no connection closes.
    static constexpr int kRetryMs = 500;

private:
    void AcceptWaiting();
    void Pause(int error);
    void Resume();

    qintptr descriptor_;
    NewConnection onConnection_;
    Notice notice_;
    QSocketNotifier notifier_;
    QTimer retry_;
    bool paused_ = false; // not watching the listening socket
    bool short_ = false;  // of descriptors, since the last notice
};

} // namespace brickvault::server
