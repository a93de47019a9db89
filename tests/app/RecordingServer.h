#pragma once
// A loopback HTTP server that records the bytes of the one request it gets,
// answers 200 and closes.

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace brickvault::testing {

class RecordingServer : public QObject {
public:
    RecordingServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            ++connections;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                received += socket->readAll();
                if (received.endsWith("\r\n\r\n")) {
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nadded");
                    socket->disconnectFromHost();
                }
            });
        });
    }
    quint16 port() const { return server_.serverPort(); }

    QByteArray received;
    int connections = 0;

private:
    QTcpServer server_;
};

} // namespace brickvault::testing
