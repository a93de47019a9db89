// Saves by a user whose rights the permission bits limit: a high-score file
// that could not be read stays as it is, and a file the player owns in a
// folder the player cannot write is still saved; data files that are
// symbolic links are saved through the link.
#include "AsPlainUser.h"
#include "HighScoreTable.h"
#include "ScratchDir.h"
#include "support/SettingsFileText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <tuple>
#include <utility>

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
    return brickvault::testing::SettingsFile({.proxyServer = proxy});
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

namespace {

enum class LinkForm { Relative, Absolute, Chain };
enum class Target { PlayersFile, ReadOnlyFile, Missing };

struct LinkCase {
    const char* name;
    LinkForm form;
    bool folderIsPlayers; // may the player create files in the target's folder?
    Target target;
    const char* scoresError; // what saving the scores says; nullptr: saved
};

const LinkCase kLinkCases[] = {
    {"RelativeLink", LinkForm::Relative, true, Target::PlayersFile, nullptr},
    {"AbsoluteLink", LinkForm::Absolute, true, Target::PlayersFile, nullptr},
    {"ChainOfLinks", LinkForm::Chain, true, Target::PlayersFile, nullptr},
    {"DanglingLink", LinkForm::Relative, true, Target::Missing, "I/O error 2"},
    {"ReadOnlyTargetInAFolderNotOurs", LinkForm::Relative, false, Target::ReadOnlyFile,
     "File access denied"},
    {"PlayersTargetInAFolderNotOurs", LinkForm::Absolute, false, Target::PlayersFile, nullptr},
};

class SaveThroughLink : public PlainUserSave, public testing::WithParamInterface<LinkCase> {
protected:
    void TearDown() override
    {
        // Our own read-only folder could not be cleaned up otherwise.
        ::chmod(dir.File("target").c_str(), 0755);
    }

    // A folder in the scratch dir, the player's or someone else's.
    std::string Folder(const std::string& name, bool players)
    {
        const std::string path = dir.File(name);
        EXPECT_EQ(::mkdir(path.c_str(), 0755), 0) << path;
        if (players)
            GiveToPlainUser(path);
        return path;
    }

    static void Link(const std::string& text, const std::string& at)
    {
        ASSERT_EQ(::symlink(text.c_str(), at.c_str()), 0) << at;
    }
};

std::string LinkText(const std::string& path)
{
    char text[4096];
    const ssize_t size = ::readlink(path.c_str(), text, sizeof text);
    return size < 0 ? std::string("(not a link)") : std::string(text, static_cast<std::size_t>(size));
}

} // namespace

// The data files are symbolic links into a folder of the player's
// choosing: the save must write the file at the end of the link, in that
// file's own folder, and leave the links as they are; a save that cannot
// be done there changes nothing at all.
TEST_P(SaveThroughLink, WritesTheTargetAndKeepsTheLink)
{
    const LinkCase& c = GetParam();
    const std::string game = Folder("game", true);
    const std::string middle = Folder("middle", true);
    const std::string target = Folder("target", c.folderIsPlayers);

    std::string scoreBytes = PatternBytes(brickvault::HighScoreTable::kFileSize);
    scoreBytes[0] = 3;
    std::string newScoreBytes = scoreBytes;
    newScoreBytes[0] = 6;
    newScoreBytes.replace(1, 6, "Linked");
    const std::string settingsBytes = SettingsText("old.proxy");
    const mode_t fileMode = c.target == Target::ReadOnlyFile ? 0444 : 0640;

    struct File {
        std::string link, middleLink, target, before, after;
    };
    File files[] = {{game + "/highscore.dat", middle + "/highscore.dat", target + "/scores",
                     scoreBytes, newScoreBytes},
                    {game + "/settings.dat", middle + "/settings.dat", target + "/settings.ini",
                     settingsBytes, SettingsText("new.proxy")}};
    for (const File& f : files) {
        const std::string name = std::filesystem::path(f.target).filename();
        if (c.target != Target::Missing) {
            WriteBytes(f.target, f.before);
            if (c.target == Target::PlayersFile)
                GiveToPlainUser(f.target);
            ASSERT_EQ(::chmod(f.target.c_str(), fileMode), 0);
        }
        switch (c.form) {
        case LinkForm::Relative: Link("../target/" + name, f.link); break;
        case LinkForm::Absolute: Link(f.target, f.link); break;
        case LinkForm::Chain:
            Link(f.middleLink, f.link);
            Link("../target/" + name, f.middleLink);
            break;
        }
    }
    if (!c.folderIsPlayers) { // not even ours to write when we own it
        ASSERT_EQ(::chmod(target.c_str(), 0555), 0);
    }
    const auto linksBefore = std::pair(LinkText(files[0].link), LinkText(files[1].link));
    const auto namesBefore = std::tuple(FileNames(game), FileNames(middle), FileNames(target));

    const auto scoreOutput =
        RunStorageChild({"scores", QString::fromStdString(files[0].link), "Linked"});
    const auto settingsOutput =
        RunStorageChild({"settings", QString::fromStdString(files[1].link), "new.proxy"});
    ASSERT_TRUE(scoreOutput && settingsOutput);
    const bool saved = c.scoresError == nullptr;
    // The settings error names the file as the player knows it: the link.
    EXPECT_EQ(*scoreOutput, std::string("load: ok\nsave: ") + (saved ? "ok" : c.scoresError) + "\n");
    EXPECT_EQ(*settingsOutput,
              "save: " + (saved ? std::string("ok") : "Unable to write to " + files[1].link) + "\n");

    EXPECT_EQ(std::pair(LinkText(files[0].link), LinkText(files[1].link)), linksBefore);
    for (const File& f : files) {
        if (c.form == LinkForm::Chain) {
            EXPECT_EQ(LinkText(f.middleLink),
                      "../target/" + std::filesystem::path(f.target).filename().string());
        }
        if (c.target == Target::Missing) {
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(f.target))) << f.target;
            continue;
        }
        EXPECT_EQ(ReadBytes(f.target), saved ? f.after : f.before) << f.target;
        EXPECT_EQ(StatOf(f.target).st_mode & 07777, fileMode) << f.target;
    }
    // No temporary file is left anywhere, and no file appeared.
    EXPECT_EQ(std::tuple(FileNames(game), FileNames(middle), FileNames(target)), namesBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveThroughLink, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });
