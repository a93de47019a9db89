#pragma once
// The file an SQLite path named when the store opened it, by device and
// inode, to notice when the path names another file or none: an operator
// who deletes the file or puts a backup in its place while the server runs.
// SQLite itself goes on writing into the file it has open.
#include <QString>

#include <sys/types.h>

class DatabaseFile {
public:
    enum class State { Same, Gone, Replaced };

    // Remembers the file path names now; false when it names none.
    bool Remember(const QString& path);
    // What path names now, measured against the remembered file.
    State Check() const;
    // Where this process can still read the remembered file after its
    // path changed (its descriptor under /proc), or empty.
    QString OpenDescriptorPath() const;

    const QString& path() const { return path_; }

private:
    QString path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// The write-ahead log SQLite keeps beside a database file.
inline QString WriteAheadLogOf(const QString& path) { return path + QStringLiteral("-wal"); }
