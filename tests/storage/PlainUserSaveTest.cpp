// Saves by a user whose rights the permission bits limit: a high-score file
// that could not be read stays as it is, and a file the player owns in a
// folder the player cannot write is still saved.
#include "AsPlainUser.h"
#include "HighScoreTable.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Bytes with no zeros in them, so a table of zeros written over them shows.
std::string PatternBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 250 + 1);
    return bytes;
}

// A settings file with every key at its default but the proxy host.
std::string SettingsText(const std::string& proxy)
{
    return "[brickvault]\r\nmusicon=1\r\nsoundon=1\r\nFirststarted=1\r\n"
           "Online score submitting=1\r\nAutomatic Submitting=0\r\nUse Proxy=0\r\n"
           "Proxy server=" + proxy + "\r\nProxy port=1\r\n";
}

struct stat StatOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

class PlainUserSave : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PlainUserAvailable())
            GTEST_SKIP() << "no way to run as a user without special rights";
        // The plain user must be able to reach the folder.
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    }

    ScratchDir dir;
};

} // namespace

// The player's file cannot be opened for reading: the load fails, and the
// table of zeros it leaves must not replace the scores at exit.
TEST_F(PlainUserSave, UnreadableHighScoreFileIsLeftAlone)
{
    GiveToPlainUser(dir.Path()); // the folder is writable: only the file's bits stop us
    const std::string path = dir.File("highscore.dat");
    const std::string scores = PatternBytes(brickvault::HighScoreTable::kFileSize);
    WriteBytes(path, scores);
    GiveToPlainUser(path);
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0); // write-only

    const auto output = RunStorageChild({"scores", QString::fromStdString(path)});
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(*output, "load: File access denied\nsave: File access denied\n");
    EXPECT_EQ(ReadBytes(path), scores);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0200u);
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"highscore.dat"});
}

namespace {

struct FolderCase {
    const char* name;
    mode_t fileMode;
    const char* scoresOutput;
    const char* settingsOutput;
    bool changed;
};

const FolderCase kFolderCases[] = {
    {"WritableFilesAreSavedInPlace", 0640, "load: ok\nsave: ok\n", "save: ok\n", true},
    {"ReadOnlyFilesAreRefused", 0440, "load: ok\nsave: File access denied\n",
     "save: Unable to write to ", false},
};

class FolderNotOurs : public PlainUserSave, public testing::WithParamInterface<FolderCase> {};

} // namespace

// The folder belongs to someone else, so no temporary file can be made
// beside the data files; the files themselves belong to the player.
TEST_P(FolderNotOurs, SavesWhatTheFileBitsAllow)
{
    const std::string scores = dir.File("highscore.dat");
    const std::string settings = dir.File("settings.dat");
    std::string scoreBytes = PatternBytes(brickvault::HighScoreTable::kFileSize);
    scoreBytes[0] = 3; // a name of three characters
    // Longer than what the save writes, so the rest must be cut off.
    const std::string settingsBytes = SettingsText(std::string(600, 'x'));
    WriteBytes(scores, scoreBytes);
    WriteBytes(settings, settingsBytes);
    for (const auto& path : {scores, settings}) {
        GiveToPlainUser(path);
        ASSERT_EQ(::chmod(path.c_str(), GetParam().fileMode), 0);
    }

    const auto scoreOutput = RunStorageChild({"scores", QString::fromStdString(scores)});
    const auto settingsOutput =
        RunStorageChild({"settings", QString::fromStdString(settings), "new.proxy"});
    ASSERT_TRUE(scoreOutput && settingsOutput);
    EXPECT_EQ(*scoreOutput, GetParam().scoresOutput);
    EXPECT_EQ(settingsOutput->substr(0, std::strlen(GetParam().settingsOutput)),
              GetParam().settingsOutput);

    EXPECT_EQ(ReadBytes(scores), scoreBytes); // loaded and saved unchanged either way
    if (GetParam().changed) {
        EXPECT_EQ(ReadBytes(settings), SettingsText("new.proxy"));
    } else {
        EXPECT_EQ(ReadBytes(settings), settingsBytes);
    }
    for (const auto& path : {scores, settings}) {
        EXPECT_EQ(StatOf(path).st_mode & 07777, GetParam().fileMode) << path;
        EXPECT_EQ(StatOf(path).st_uid, PlainUserId()) << path;
    }
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"highscore.dat", "settings.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderNotOurs, testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });
