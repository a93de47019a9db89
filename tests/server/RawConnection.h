#pragma once
// One TCP connection on plain POSIX sockets, for what a QTcpSocket does not
// do: choose its source address, end its own side while still reading
// (shutdown), and notice the reset a peer's kernel sends once the peer has
// closed the connection for good.
#include <QByteArray>
#include <QHostAddress>

class RawConnection {
public:
    RawConnection() = default;
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { Close(); }

    // Connects to address:port, from source when given; false when refused
    // or not connected within deadlineMs.
    bool Connect(const QHostAddress& address, quint16 port, const QHostAddress& source = QHostAddress(),
                 int deadlineMs = 10000);
    bool Send(const QByteArray& bytes);
    // Ends this side: the server reads the end of its input.
    void ShutdownWrite();
    void Close();

    struct Reading {
        QByteArray bytes;
        bool ended = false; // the server ended its side
        bool reset = false; // the connection was reset
    };
    // Reads until the server ends its side or resets, for at most deadlineMs.
    Reading ReadToEnd(int deadlineMs);

    // Sends a byte now and then until the answer is a reset, which comes
    // once the server has closed its socket entirely (a socket that only
    // ended its sending side takes the bytes); false if none comes within
    // deadlineMs.
    bool WaitForReset(int deadlineMs);

private:
    int descriptor_ = -1;
};

// The HTTP status of an answer, 0 when it is none.
int StatusOf(const QByteArray& answer);
// The body of an answer: what follows the empty line.
QByteArray BodyOf(const QByteArray& answer);
// The value of a header of an answer (case as sent), empty when absent.
QByteArray HeaderOf(const QByteArray& answer, const QByteArray& name);
