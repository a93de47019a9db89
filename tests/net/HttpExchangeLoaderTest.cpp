#include "HttpExchangeLoader.h"
#include "HttpExchangeModule.h"
#include "LoopbackServer.h"
#include "support/LogCapture.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace brickvault::net;

namespace {

struct NotAModule {
    const char* name;      // of the test case
    const char* fileName;  // in a scratch folder; nullptr: no such file
    QByteArray contents;
    const char* loaderSays; // the dynamic loader's reason, which the log gives
};

// Each file is written as given; none of them may be taken for the module.
const NotAModule kNotModules[] = {
    {"MissingFile", nullptr, {}, "cannot open shared object file: No such file or directory"},
    {"EmptyFile", "empty.so", {}, "file too short"},
    {"TextFile", "text.so", "not a library\n", "file too short"},
    {"CutOffElfHeader", "cut.so", QByteArray("\x7f" "ELF\x02\x01\x01", 7), "file too short"},
};

// The warning a module that cannot be loaded gives, up to the loader's words.
QString LoadWarning(const QString& path)
{
    return "the network module " + path + " cannot be loaded, no score request can go out: " + path + ": ";
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const NotAModule& file, std::ostream* out) { *out << file.name; }

class NotAModuleTest : public testing::TestWithParam<NotAModule> {};

} // namespace

TEST_P(NotAModuleTest, IsRefused)
{
    const NotAModule& file = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(file.fileName ? file.fileName : "none.so"));
    if (file.fileName) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(file.contents), file.contents.size());
    }
    brickvault::testing::LogCapture log;
    EXPECT_EQ(LoadHttpExchangeModule(path.toStdString()), nullptr);
    EXPECT_EQ(log.lines(),
              QStringList{"brickvault.net.warning: " + LoadWarning(path) + QLatin1String(file.loaderSays)});
}

INSTANTIATE_TEST_SUITE_P(Files, NotAModuleTest, testing::ValuesIn(kNotModules),
                         [](const testing::TestParamInfo<NotAModule>& info) {
                             return std::string(info.param.name);
                         });

TEST(HttpExchangeLoader, RefusesALibraryWithoutTheEntryPoint)
{
    // A real shared library, already loaded in this process, that is not ours.
    EXPECT_EQ(LoadHttpExchangeModule("libQt6Core.so.6"), nullptr);
}

TEST(HttpExchangeLoader, RefusesAModuleOfAnotherVersion)
{
    for (const char* module : {UNVERSIONED_MODULE, NEXT_VERSION_MODULE}) {
        brickvault::testing::LogCapture log;
        EXPECT_EQ(LoadHttpExchangeModule(module), nullptr) << module;
        EXPECT_EQ(log.lines(), QStringList{"brickvault.net.warning: " + LoadWarning(module)
                                           + "undefined symbol: " + kHttpExchangeModuleEntry
                                           + " (a module of another version?)"});
    }
}

TEST(HttpExchangeLoader, LoadsTheBuiltModule)
{
    brickvault::testing::LogCapture log(QStringLiteral("brickvault.net.debug=true"));
    const HttpExchangeModule* module = LoadHttpExchangeModule(HttpExchangeModulePath());
    ASSERT_NE(module, nullptr) << HttpExchangeModulePath();
    EXPECT_NE(module->run, nullptr);
    EXPECT_EQ(log.lines(), QStringList{"brickvault.net.debug: loaded the network module from "
                                       + QString::fromStdString(HttpExchangeModulePath())});
}

namespace {

// Runs the request child (or a copy of it) against a loopback server that
// answers; the server is served while the child runs.
struct ChildResult {
    int exitCode = -1;
    QByteArray errors;
};

ChildResult RunRequestChild(const QString& program, quint16 port)
{
    QProcess child;
    // Qt's own way of writing log lines, whatever the caller's environment says.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    child.setProcessEnvironment(env);
    child.start(program, {QStringLiteral("http://127.0.0.1:%1/php/score.php/").arg(port)});
    if (!child.waitForStarted())
        return {};
    if (!QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 60000)) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    if (child.exitStatus() != QProcess::NormalExit)
        return {};
    return {child.exitCode(), child.readAllStandardError()};
}

} // namespace

TEST(HttpExchangeLoader, ARequestGoesOutThroughTheBuiltModule)
{
    LoopbackServer server(LoopbackServer::Behaviour::Answer);
    const ChildResult result = RunRequestChild(QStringLiteral(EXCHANGE_MODULE_CHILD), server.port());
    EXPECT_EQ(result.exitCode, 0) << result.errors.constData();
    EXPECT_EQ(server.connections(), 1);
}

namespace {

// What lies beside a copy of the request child instead of its module.
struct NoUsableModule {
    const char* name;       // of the test case
    const char* copy;       // a file to put there as the module; nullptr: nothing
    const char* loaderSays; // the dynamic loader's reason, which the log gives
};

const NoUsableModule kNoUsableModules[] = {
    {"Missing", nullptr, "cannot open shared object file: No such file or directory"},
    {"EmptyFile", "/dev/null", "file too short"},
    {"UnversionedEntryPoint", UNVERSIONED_MODULE, "undefined symbol: brickvault_http_exchange_v"},
    {"NextVersion", NEXT_VERSION_MODULE, "undefined symbol: brickvault_http_exchange_v"},
};

void PrintTo(const NoUsableModule& module, std::ostream* out) { *out << module.name; }

class NoUsableModuleTest : public testing::TestWithParam<NoUsableModule> {};

} // namespace

// A copy of the child where the module beside it is missing or unusable:
// the request fails without connecting. The build's own module elsewhere
// is never taken instead.
TEST_P(NoUsableModuleTest, FailsTheRequestWithoutConnecting)
{
    const NoUsableModule& beside = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("exchange_module_child"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(EXCHANGE_MODULE_CHILD), copy));
    if (beside.copy) {
        QFile source(QString::fromLocal8Bit(beside.copy));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QFile module(dir.filePath(QString::fromLatin1(kHttpExchangeModuleFileName)));
        ASSERT_TRUE(module.open(QIODevice::WriteOnly));
        const QByteArray bytes = source.readAll();
        ASSERT_EQ(module.write(bytes), bytes.size());
    }

    LoopbackServer server(LoopbackServer::Behaviour::Answer);
    const ChildResult result = RunRequestChild(copy, server.port());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains("network module")) << result.errors.constData();
    // Warnings reach standard error without any logging rules.
    const QString module = dir.filePath(QString::fromLatin1(kHttpExchangeModuleFileName));
    EXPECT_TRUE(QString::fromLocal8Bit(result.errors)
                    .contains("brickvault.net: " + LoadWarning(module) + QLatin1String(beside.loaderSays)))
        << result.errors.constData();
    EXPECT_EQ(server.connections(), 0);
}

INSTANTIATE_TEST_SUITE_P(Beside, NoUsableModuleTest, testing::ValuesIn(kNoUsableModules),
                         [](const testing::TestParamInfo<NoUsableModule>& info) {
                             return std::string(info.param.name);
                         });
