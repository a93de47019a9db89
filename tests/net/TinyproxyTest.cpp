// One request through a real HTTP proxy (Debian's tinyproxy) to a server on
// the loopback interface. The proxy rewrites the request, so only the parts
// that must survive the trip are checked.
#include "HttpClient.h"
#include "LoopbackServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace brickvault::net;

namespace {

const char* kTinyproxy = "/usr/bin/tinyproxy";

// tinyproxy on its own loopback port, allowing loopback clients and only
// loopback destinations; stopped when this goes out of scope.
class TinyproxyRun {
public:
    bool Start()
    {
        if (!dir_.isValid())
            return false;
        port_ = UnusedLoopbackPort();
        const QString filter = dir_.filePath("filter");
        const QString config = dir_.filePath("tinyproxy.conf");
        WriteFile(filter, "^127\\.0\\.0\\.1$\n^localhost$\n");
        WriteFile(config, QStringLiteral("Port %1\n"
                                         "Listen 127.0.0.1\n"
                                         "Allow 127.0.0.1\n"
                                         "Filter \"%2\"\n"
                                         "FilterDefaultDeny Yes\n"
                                         "LogFile \"%3\"\n"
                                         "LogLevel Info\n"
                                         "PidFile \"%4\"\n"
                                         "MaxClients 4\n")
                              .arg(port_)
                              .arg(filter, dir_.filePath("tinyproxy.log"), dir_.filePath("pid"))
                              .toLatin1());
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(kTinyproxy, {"-d", "-c", config});
        if (!process_.waitForStarted(10000))
            return false;
        return WaitUntilListening();
    }

    ~TinyproxyRun()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    quint16 port() const { return port_; }
    QString log() const
    {
        QFile file(dir_.filePath("tinyproxy.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    static void WriteFile(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    // Polls with a connect attempt until the port takes connections, with
    // a deadline so a proxy that never comes up fails the test.
    bool WaitUntilListening()
    {
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            if (probe.waitForConnected(1000)) {
                probe.abort();
                return true;
            }
            QTest::qWait(20);
        }
        return false;
    }

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};

} // namespace

TEST(HttpClientThroughTinyproxy, RequestArrivesWithItsEssentialParts)
{
    ASSERT_TRUE(QFile::exists(kTinyproxy)) << "install tinyproxy (scripts/install-deps.sh)";
    LoopbackServer server(LoopbackServer::Behaviour::Answer,
                          "HTTP/1.0 404 Not Found\r\nContent-Length: 4\r\n\r\nnope");
    TinyproxyRun proxy;
    ASSERT_TRUE(proxy.Start()) << proxy.log().toStdString();

    HttpClient http;
    http.timeout = 20000;
    http.proxy = "127.0.0.1";
    http.proxyPort = proxy.port();
    const QString target = "/php/score.php/?action=add&game=Brickvault&name=Top%20Player&score=1234";
    const QString address = QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(target);
    EXPECT_NO_THROW(http.Get(address)) << proxy.log().toStdString();

    ASSERT_EQ(server.connections(), 1) << proxy.log().toStdString();
    const QByteArray request = server.requests()[0];
    EXPECT_TRUE(request.startsWith("GET " + target.toLatin1() + " HTTP/1.")) << request.constData();
    EXPECT_TRUE(request.contains("\r\nHost: 127.0.0.1")) << request.toStdString();
    EXPECT_TRUE(request.contains("\r\nReferer: Harbrook Highscore submit\r\n"));
    EXPECT_TRUE(request.contains(
        "\r\nAccept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"));
    // tinyproxy keeps one line per header name, so the second Accept line
    // does not reach the server; the exact bytes sent to a proxy are
    // checked against a recording server instead.
    EXPECT_FALSE(request.contains("Proxy-Connection"));
}

TEST(HttpClientThroughTinyproxy, ProxyRefusingTheDestinationIsNoFailureOfTheRequest)
{
    // The filter lets only loopback through; a refused destination comes
    // back as a complete error page, which is not a failure of ours.
    ASSERT_TRUE(QFile::exists(kTinyproxy));
    TinyproxyRun proxy;
    ASSERT_TRUE(proxy.Start()) << proxy.log().toStdString();
    HttpClient http;
    http.timeout = 20000;
    http.proxy = "127.0.0.1";
    http.proxyPort = proxy.port();
    EXPECT_NO_THROW(http.Get("http://scores.brickvault.example/php/score.php/?x=1"));
    EXPECT_TRUE(proxy.log().contains("scores.brickvault.example")) << proxy.log().toStdString();
}
