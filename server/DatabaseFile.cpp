#include "DatabaseFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool DatabaseFile::Remember(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    path_ = path;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return true;
}

DatabaseFile::State DatabaseFile::Check() const
{
    struct stat status {};
    if (::stat(QFile::encodeName(path_).constData(), &status) != 0)
        return State::Gone;
    return status.st_dev == device_ && status.st_ino == inode_ ? State::Same : State::Replaced;
}

QString DatabaseFile::OpenDescriptorPath() const
{
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat status {};
        const QByteArray link = QFile::encodeName(descriptors.filePath(entry));
        if (::stat(link.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_dev == device_ && status.st_ino == inode_)
            return QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(entry);
    }
    return QString();
}
