#pragma once
// Runs one test of the running test program again in a child process, with
// a role and extra environment: for cases that need a fresh process (nothing
// loaded yet) or other process-wide settings. The child's test bodies are
// registered only in the child, so a normal run neither lists nor skips them.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdlib>
#include <string>

namespace brickvault::testing {

inline constexpr const char* kChildRoleVariable = "BRICKVAULT_TEST_CHILD_ROLE";

// The role this process was started with, or empty in the parent.
inline std::string ChildRole()
{
    const char* value = std::getenv(kChildRoleVariable);
    return value ? value : "";
}

struct ChildOutcome {
    int exitCode = -1;  // -1 on a crash or time-out
    QByteArray errors;  // its standard error, when kept
};

// Runs the tests matching filter in program (the running test program, or
// a copy of it elsewhere) as a child with role and environment (NAME=VALUE;
// an empty VALUE removes NAME). Its standard error is kept when asked for,
// otherwise it goes where ours goes.
inline ChildOutcome RunChildOf(const QString& program, const QString& filter, const QString& role,
                               const QStringList& environment, bool keepErrors)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildRoleVariable, role);
    for (const QString& pair : environment) {
        const QString name = pair.section('=', 0, 0), value = pair.section('=', 1);
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    }
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(keepErrors ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    child.start(program, {"--gtest_filter=" + filter});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    ChildOutcome outcome;
    outcome.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    if (keepErrors)
        outcome.errors = child.readAllStandardError();
    return outcome;
}

// The same in the running test program, with standard error passed on;
// the child's exit code, -1 on a crash or time-out.
inline int RunChild(const QString& filter, const QString& role, const QStringList& environment = {})
{
    return RunChildOf(QCoreApplication::applicationFilePath(), filter, role, environment, false).exitCode;
}

template <void (*Body)()>
class ChildTest : public ::testing::Test {
    void TestBody() override { Body(); }
};

// Registers Body as suite.name, in the child only.
template <void (*Body)()>
bool RegisterChildTest(const char* suite, const char* name)
{
    if (ChildRole().empty())
        return false;
    ::testing::RegisterTest(suite, name, nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new ChildTest<Body>; });
    return true;
}

} // namespace brickvault::testing
