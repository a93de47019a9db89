#pragma once
// Runs the storage child (StorageChild.cpp) as a user without special
// rights, so that permission bits count: as "nobody" through runuser when
// the tests run as root, directly otherwise.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

inline constexpr uid_t kNobodyId = 65534;

// True when files can be handed to the plain user the child runs as.
inline bool PlainUserAvailable()
{
    return ::geteuid() != 0 || ::access("/usr/sbin/runuser", X_OK) == 0
        || ::access("/sbin/runuser", X_OK) == 0;
}

// The user id the child runs as.
inline uid_t PlainUserId()
{
    return ::geteuid() == 0 ? kNobodyId : ::geteuid();
}

// Gives a path to the plain user (as root; otherwise it is ours already).
inline void GiveToPlainUser(const std::string& path)
{
    if (::geteuid() == 0 && ::chown(path.c_str(), kNobodyId, kNobodyId) != 0)
        std::perror("chown");
}

// A copy of the child that the plain user can run: the build folder may
// sit inside a folder only its owner can enter (a private temporary clone).
inline QString ChildForPlainUser()
{
    static QTemporaryDir folder;
    static const QString copy = [] {
        const QString path = folder.filePath(QStringLiteral("storage_child"));
        ::chmod(folder.path().toLocal8Bit().constData(), 0755);
        QFile::copy(QStringLiteral(STORAGE_CHILD), path);
        ::chmod(path.toLocal8Bit().constData(), 0755);
        return path;
    }();
    return copy;
}

// The child's output, or nullopt when it could not be run. With errors
// given, its standard error (the log) goes there, written under the given
// logging rules (Qt's defaults when empty).
inline std::optional<std::string> RunStorageChild(const QStringList& arguments,
                                                  std::string* errors = nullptr,
                                                  const QString& loggingRules = {})
{
    QProcess child;
    if (errors) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        child.setProcessEnvironment(env);
    }
    if (::geteuid() == 0)
        child.start(QStringLiteral("runuser"),
                    QStringList{"-u", "nobody", "--", ChildForPlainUser()} + arguments);
    else
        child.start(QStringLiteral(STORAGE_CHILD), arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return std::nullopt;
    if (errors)
        *errors = child.readAllStandardError().toStdString();
    return child.readAllStandardOutput().toStdString();
}
