// Saves that fail for real: the right text, and the previous file whole.
// Running as root ignores permission bits, so read-only files and
// directories are made with the immutable flag or a read-only tmpfs where
// the system allows it; a full disk is a small tmpfs filled up.
#include "FileError.h"
#include "HighScoreTable.h"
#include "ScratchDir.h"
#include "ScratchMount.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

using brickvault::FileError;
using brickvault::HighScoreTable;

namespace {

// The error text of a call, or "" when it does not throw.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
        return "";
    } catch (const FileError& e) {
        return e.what();
    }
}

// A table whose save differs from the file it was loaded from.
HighScoreTable ChangedTable()
{
    HighScoreTable table;
    table.Reset();
    table[1].SetName("Changed");
    table[1].SetScore(999);
    return table;
}

// Writes the default table as the "previous" file and returns its bytes.
std::string SavePreviousFile(const std::string& path)
{
    HighScoreTable table;
    table.Reset();
    table[3].SetScore(42);
    table.Save(path);
    return ReadBytes(path);
}

} // namespace

namespace {

struct ErrnoCase {
    int error;
    const char* text;
};

const ErrnoCase kErrnoCases[] = {
    {EACCES, "File access denied"}, {EPERM, "File access denied"}, {EROFS, "File access denied"},
    {ENOSPC, "Disk full"},          {EDQUOT, "Disk full"},         {EIO, "I/O error 5"},
    {EISDIR, "I/O error 21"},
};

class FileErrorText : public testing::TestWithParam<ErrnoCase> {};

} // namespace

TEST_P(FileErrorText, FromErrorNumber)
{
    EXPECT_STREQ(FileError::FromErrno(GetParam().error).what(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileErrorText, testing::ValuesIn(kErrnoCases));

namespace {

enum class ReadOnlyBy { NoWriteBits, ImmutableFlag };

class ReadOnlyHighScoreFile : public testing::TestWithParam<ReadOnlyBy> {};

} // namespace

// Loading opens the file read-only, so its scores show; saving over it fails
// and leaves it as it was. The immutable flag proves the load never asks for
// write access, since even root cannot open such a file for writing.
TEST_P(ReadOnlyHighScoreFile, LoadsButRefusesTheSave)
{
    ScratchDir dir;
    const std::string path = dir.File("highscore.dat");
    const std::string previous = SavePreviousFile(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::optional<ImmutableFlag> immutable;
    if (GetParam() == ReadOnlyBy::ImmutableFlag) {
        immutable.emplace(path);
        if (!immutable->IsSet())
            GTEST_SKIP() << "this file system or user cannot set the immutable flag";
    }

    HighScoreTable table;
    EXPECT_EQ(ErrorOf([&] { table.Load(path); }), "");
    EXPECT_EQ(table[3].Score(), 42);

    EXPECT_EQ(ErrorOf([&] { ChangedTable().Save(path); }), "File access denied");
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"highscore.dat"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyHighScoreFile,
                         testing::Values(ReadOnlyBy::NoWriteBits, ReadOnlyBy::ImmutableFlag),
                         [](const auto& info) {
                             return info.param == ReadOnlyBy::NoWriteBits ? "NoWriteBits"
                                                                          : "ImmutableFlag";
                         });

TEST(SaveFailure, ReadOnlyDirectoryKeepsThePreviousFile)
{
    ScratchDir dir;
    ScratchMount mount(dir.File("mnt"), 64 * 1024);
    const std::string path = dir.File("mnt/highscore.dat");
    const std::string previous = SavePreviousFile(path);
    if (mount.Mounted()) {
        ASSERT_TRUE(mount.MakeReadOnly());
    } else if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(dir.File("mnt").c_str(), 0555), 0);
    } else {
        GTEST_SKIP() << "root without the right to mount (" << mount.Error()
                     << ") cannot make a read-only directory";
    }

    EXPECT_EQ(ErrorOf([&] { ChangedTable().Save(path); }), "File access denied");
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(ErrorOf([&] { brickvault::WriteSettings(dir.File("mnt/settings.dat"), {}); }),
              "Unable to write to " + dir.File("mnt/settings.dat"));
    ::chmod(dir.File("mnt").c_str(), 0755);
}

TEST(SaveFailure, FullDiskKeepsThePreviousFiles)
{
    ScratchDir dir;
    ScratchMount mount(dir.File("mnt"), 64 * 1024);
    if (!mount.Mounted())
        GTEST_SKIP() << "cannot mount a small file system: " << mount.Error();
    const std::string scores = dir.File("mnt/highscore.dat");
    const std::string settings = dir.File("mnt/settings.dat");
    const std::string previousScores = SavePreviousFile(scores);
    brickvault::WriteSettings(settings, {});
    const std::string previousSettings = ReadBytes(settings);
    mount.FillUp();

    EXPECT_EQ(ErrorOf([&] { ChangedTable().Save(scores); }), "Disk full");
    EXPECT_EQ(ReadBytes(scores), previousScores);

    brickvault::Settings changed;
    changed.online.proxyServer = "a.much.longer.proxy.name.than.before";
    EXPECT_EQ(ErrorOf([&] { brickvault::WriteSettings(settings, changed); }),
              "Unable to write to " + settings);
    EXPECT_EQ(ReadBytes(settings), previousSettings);

    EXPECT_EQ(FileNames(dir.File("mnt")),
              (std::vector<std::string>{"filler", "highscore.dat", "settings.dat"}));
}
