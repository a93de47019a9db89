// Reading the data files: a regular file gives its bytes; no regular file
// under the name (none, a folder, a FIFO, a device) gives nothing, at once,
// and is never opened in a way that waits. A FIFO put where the file was
// expected must not hold the read until some writer turns up.
#include "FileIo.h"
#include "ScratchDir.h"
#include "support/FifoUnblocker.h"

#include <QDir>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using brickvault::ReadFilePrefix;
using brickvault::ReadWholeFile;

const std::string kBytes = "[brickvault]\r\nmusicon=1\r\n";

struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    std::optional<std::string> whole;
    std::optional<std::string> firstFive;
};

const Case kCases[] = {
    {"RegularFile", [](const std::string& path) { WriteBytes(path, kBytes); }, kBytes, kBytes.substr(0, 5)},
    {"EmptyFile", [](const std::string& path) { WriteBytes(path, ""); }, "", ""},
    {"Nothing", [](const std::string&) {}, std::nullopt, std::nullopt},
    {"Folder", [](const std::string& path) { ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path))); },
     std::nullopt, std::nullopt},
    {"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, std::nullopt,
     std::nullopt},
    {"LinkToADevice", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); },
     std::nullopt, std::nullopt},
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class FileRead : public testing::TestWithParam<Case> {};

TEST_P(FileRead, OnlyARegularFileIsReadAndNothingElseWaits)
{
    ScratchDir dir;
    const std::string path = dir.File("settings.dat");
    GetParam().make(path);
    // A read that waited for the FIFO's writer is handed these bytes after
    // a while, so the case fails instead of hanging.
    const auto guarded = [&path](const auto& read) {
        FifoUnblocker unblocker(QString::fromStdString(path), "[brickvault]\r\n");
        return read();
    };
    EXPECT_EQ(guarded([&] { return ReadWholeFile(path); }), GetParam().whole);
    EXPECT_EQ(guarded([&] { return ReadFilePrefix(path, 5); }), GetParam().firstFive);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileRead, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
