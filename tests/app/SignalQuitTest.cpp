// SIGTERM, SIGINT and SIGHUP end the real program like a normal quit: open
// dialogs close, a running score request fails, and both files are
// written. The program runs as a child process in a folder of its own.
#include "support/SettingsFileText.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// Accepts connections and never answers them.
class SilentServer {
public:
    // Listening on port 0 lets the system pick a free loopback port, which Port() then reports for
    // the settings file.
    SilentServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // Drains every pending connection and keeps each socket open in sockets_, so the
            // child's score request through this proxy stays unanswered until the signal arrives.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                sockets_.emplace_back(socket);
        });
    }
    quint16 Port() const { return server_.serverPort(); }
    bool Connected() const { return !sockets_.empty(); }

private:
    QTcpServer server_;
    std::vector<std::unique_ptr<QTcpSocket>> sockets_;
};

// Sending automatically through the given proxy, the sound off.
QByteArray SettingsFile(quint16 proxyPort, bool musicOn)
{
    // musicOn is true in the file written before the start and false in the one expected after
    // exit, because each scene turns the music off.
    return QByteArray::fromStdString(brickvault::testing::SettingsFile({
        .musicOn = musicOn,
        .soundOn = false,
        .firstStarted = false,
        .automaticSubmit = true,
        .useProxy = true,
        .proxyServer = "127.0.0.1",
        .proxyPort = proxyPort,
    }));
}

// Rank 1 "Signal" with 4242 points, then nine default records.
QByteArray ExpectedScores()
{
    // Each record is 28 bytes: byte 0 is 6, the six letters follow, and the score is stored low
    // byte first at 24 and 25, so 4242 (0x1092) becomes 0x92 then 0x10.
    QByteArray record(28, '\0');
    record[0] = 6;
    record.replace(1, 6, "Signal");
    record[24] = char(4242 & 0xFF);
    record[25] = char(4242 >> 8);
    QByteArray nobody(28, '\0');
    nobody[0] = 6;
    nobody.replace(1, 6, "Nobody");
    return record + nobody.repeated(9);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SignalCase {
    const char* name;
    const char* scene;
    int signal;
};

// The first field names the test instance through the lambda given to INSTANTIATE_TEST_SUITE_P.
const SignalCase kSignalCases[] = {
    {"TermDuringAGame", "game", SIGTERM},
    {"HupDuringAGame", "game", SIGHUP},
    {"IntWithTheSettingsDialogOpen", "dialog", SIGINT},
    {"TermWithTheSettingsDialogOpen", "dialog", SIGTERM},
    {"TermDuringASubmission", "submission", SIGTERM},
    {"HupDuringASubmission", "submission", SIGHUP},
};

class SignalQuit : public testing::TestWithParam<SignalCase> {};

} // namespace

TEST_P(SignalQuit, WritesBothFilesAndExitsAsANormalQuit)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SilentServer proxy;
    {
        QFile settings(folder.filePath("settings.dat"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(SettingsFile(proxy.Port(), true));
    }

    QProcess program;
    program.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    program.setProcessEnvironment(environment);
    // The scene name is the child's only argument and picks what it sets up before printing
    // "ready".
    program.start(QStringLiteral(SIGNAL_QUIT_CHILD), {QString::fromLatin1(GetParam().scene)});
    ASSERT_TRUE(program.waitForStarted());

    QByteArray output;
    // In the submission scene, "ready" alone is not enough: the wait also needs the child's
    // connection to the silent proxy, so the signal lands while the request is still pending.
    const bool submitting = std::string(GetParam().scene) == "submission";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            output += program.readAllStandardOutput();
            return output.contains("ready") && (!submitting || proxy.Connected());
        },
        60000))
        << output.constData();

    ::kill(static_cast<pid_t>(program.processId()), GetParam().signal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));

    // A normal exit with code 0 shows the signal was handled as a quit, not left to kill the
    // process.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The settings must match the written ones except for the music, proving the file was
    // rewritten at exit.
    EXPECT_EQ(ReadFile(folder.filePath("settings.dat")), SettingsFile(proxy.Port(), false));
    EXPECT_EQ(ReadFile(folder.filePath("highscore.dat")), ExpectedScores());
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalQuit, testing::ValuesIn(kSignalCases),
                         [](const auto& info) { return std::string(info.param.name); });
