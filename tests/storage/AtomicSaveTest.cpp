// What a save through a temporary file leaves behind: the old file's mode
// and owner, and no temporary files, not even those of earlier saves that
// were killed before their rename.
#include "HighScoreTable.h"
#include "ScratchDir.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The number of a process that has ended: a child that exits at once.
pid_t EndedProcessId()
{
    // The pid is reaped at once below, so it names a process that is no longer running when the
    // test builds temporary names from it.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The caller only needs the number, for use as the suffix of a stale temporary file.
    return child;
}

// Runs one save for each of the two files the program writes, so both file kinds clean up their
// own leftovers and keep their own mode.
void SaveBoth(const ScratchDir& dir)
{
    brickvault::HighScoreTable table;
    table.Reset();
    table.Save(dir.File("highscore.dat"));
    brickvault::WriteSettings(dir.File("settings.dat"), {});
}

} // namespace

TEST(AtomicSave, RemovesTemporaryFilesThatKilledSavesLeft)
{
    ScratchDir dir;
    // Three suffixes: a process that has ended, the parent (alive for the whole test) and this
    // test process itself.
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getppid()); // alive while we run
    const std::string ours = std::to_string(::getpid());
    // Leftovers that must go: the ended process's temporaries of both saved files, and this
    // process's own. Files that must stay: the live parent's, names with no number, a non-digit or
    // a trailing ".bak", and another base name.
    for (const std::string& name : std::vector<std::string>{
             "settings.dat.tmp" + ended, "highscore.dat.tmp" + ended, "settings.dat.tmp" + ours,
          "settings.dat.tmp" + running, "settings.dat.tmpx1", "settings.dat.tmp",
          "other.dat.tmp" + ended, "settings.dat.tmp" + ended + ".bak"})
        WriteBytes(dir.File(name), "half a save");

    SaveBoth(dir);

    std::vector<std::string> expected = {"highscore.dat",
                                         "other.dat.tmp" + ended,
                                         "settings.dat",
                                         "settings.dat.tmp",
                                         "settings.dat.tmp" + ended + ".bak",
                                         "settings.dat.tmp" + running,
                                         "settings.dat.tmpx1"};
    // The whole listing is compared as one vector, so the expected names must be in sorted order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(dir.Path()), expected);
}

namespace {

class AtomicSaveMode : public testing::TestWithParam<mode_t> {};

} // namespace

TEST_P(AtomicSaveMode, KeepsTheFilesModeAndOwner)
{
    ScratchDir dir;
    // With umask 022, a fresh file would come out 0644. Modes such as 0666 or 0660 therefore pass
    // only if the save copies the old mode. The old mask is restored right after the save.
    const mode_t previousMask = ::umask(022);
    const bool root = ::geteuid() == 0;
    for (const char* name : {"highscore.dat", "settings.dat"}) {
        WriteBytes(dir.File(name), "");
        ASSERT_EQ(::chmod(dir.File(name).c_str(), GetParam()), 0);
        // Root saving a file that belongs to user and group 65534 must not take the file over.
        if (root) { // a file that belongs to the player, saved by root
            ASSERT_EQ(::chown(dir.File(name).c_str(), 65534, 65534), 0);
        }
    }

    SaveBoth(dir);
    ::umask(previousMask);

    for (const char* name : {"highscore.dat", "settings.dat"}) {
        struct stat info {};
        ASSERT_EQ(::stat(dir.File(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, GetParam()) << name;
        EXPECT_EQ(info.st_uid, root ? 65534u : ::geteuid()) << name;
        EXPECT_EQ(info.st_gid, root ? 65534u : ::getegid()) << name;
    }
    // No temporary file may be left after a successful save.
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"highscore.dat", "settings.dat"}));
}

// Each mode gives a readable test name in octal, e.g. 0640 becomes "Mode640"; "Mode" plus three
// digits and the terminator fit the 8 bytes.
INSTANTIATE_TEST_SUITE_P(Modes, AtomicSaveMode, testing::Values(0600, 0640, 0666, 0604, 0660),
                         [](const auto& info) {
                             char name[8];
                             std::snprintf(name, sizeof name, "Mode%o", unsigned(info.param));
                             return std::string(name);
                         });
