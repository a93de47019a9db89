// Opening a data file: a regular file is opened and read whole; anything
// else under its name is refused at once, with the open's own error number
// when the open itself failed and 0 when it opened something that is not a
// regular file. A FIFO without a writer must not hold the open or the read.
#include "DataFile.h"
#include "support/FifoUnblocker.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using brickvault::DataFile;

const std::string kContents = "sixteen bytes..\n";

// Everything DataFile::Open(path) gave, read to the end.
struct Opened {
    bool open = false;
    int error = -1;
    std::uint64_t size = 0;
    std::string contents;
};

Opened OpenAndRead(const std::string& path)
{
    const DataFile file = DataFile::Open(path);
    Opened opened{file.IsOpen(), file.Error(), file.Size(), {}};
    if (!file.IsOpen())
        return opened;
    char chunk[5]; // several reads for the contents above
    for (;;) {
        const ssize_t n = file.Read(chunk, sizeof chunk);
        if (n <= 0) {
            EXPECT_EQ(n, 0) << path;
            break;
        }
        opened.contents.append(chunk, static_cast<std::size_t>(n));
    }
    return opened;
}

class Scratch {
public:
    Scratch() { EXPECT_TRUE(dir_.isValid()); }
    std::string File(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

private:
    QTemporaryDir dir_;
};

// Holds a listening Unix socket at a path while a case runs.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        EXPECT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(fd_, 1), 0);
    }
    ~ListeningSocket() { ::close(fd_); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

private:
    int fd_;
};

struct Case {
    const char* what;
    // Puts something at path.
    std::function<void(const std::string& path)> make;
    bool opens;
    int error;            // when it does not open
    std::string contents; // when it does
};

void WriteRegular(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const Case kCases[] = {
    {"a regular file", [](const std::string& path) { WriteRegular(path, kContents); }, true, 0, kContents},
    {"an empty regular file", [](const std::string& path) { WriteRegular(path, ""); }, true, 0, ""},
    {"a link to a regular file",
     [](const std::string& path) {
         WriteRegular(path + ".target", kContents);
         ASSERT_EQ(::symlink((path + ".target").c_str(), path.c_str()), 0);
     },
     true, 0, kContents},
    {"nothing", [](const std::string&) {}, false, ENOENT, ""},
    {"a link that leads nowhere",
     [](const std::string& path) { ASSERT_EQ(::symlink((path + ".gone").c_str(), path.c_str()), 0); },
     false, ENOENT, ""},
    {"a folder", [](const std::string& path) { ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path))); },
     false, 0, ""},
    {"a FIFO without a writer", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     false, 0, ""},
    {"a link to a device",
     [](const std::string& path) { ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0); }, false, 0, ""},
};

TEST(DataFile, OpensOnlyARegularFileAndSaysWhyNot)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Scratch scratch;
        const std::string path = scratch.File("data.dat");
        c.make(path);
        // Should the open wait for a FIFO's writer after all, it gets one
        // and the case fails on what it read instead of hanging.
        FifoUnblocker unblocker(QString::fromStdString(path), "written by the guard");
        const Opened opened = OpenAndRead(path);
        EXPECT_EQ(opened.open, c.opens);
        if (!c.opens) {
            EXPECT_EQ(opened.error, c.error);
            continue;
        }
        EXPECT_EQ(opened.error, 0);
        EXPECT_EQ(opened.size, c.contents.size());
        EXPECT_EQ(opened.contents, c.contents);
    }
}

TEST(DataFile, ASocketIsRefusedWithTheOpensError)
{
    Scratch scratch;
    const std::string path = scratch.File("s");
    ListeningSocket socket(path);
    const Opened opened = OpenAndRead(path);
    EXPECT_FALSE(opened.open);
    EXPECT_EQ(opened.error, ENXIO);
}

TEST(DataFile, MovedFileKeepsTheDescriptorAndTheOldOneIsClosed)
{
    Scratch scratch;
    const std::string path = scratch.File("data.dat");
    WriteRegular(path, kContents);
    DataFile first = DataFile::Open(path);
    ASSERT_TRUE(first.IsOpen());
    DataFile second = std::move(first);
    EXPECT_FALSE(first.IsOpen()); // NOLINT(bugprone-use-after-move): moved-from state is defined
    ASSERT_TRUE(second.IsOpen());
    char bytes[64];
    EXPECT_EQ(second.Read(bytes, sizeof bytes), static_cast<ssize_t>(kContents.size()));
}

} // namespace
