// What the data files write to the log (category brickvault.files): why
// the settings or the high-score table fell back to their defaults, and
// each file that could not be read or saved, with its path and the
// system's reason. A missing file, as on the first start, is only a debug
// line. The storage child runs as a plain user, so permission bits count.
#include "AsPlainUser.h"
#include "HighScoreTable.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

enum class File { Missing, Unreadable, ReadOnly, Short };

struct LoggedFile {
    const char* name;      // of the case
    const char* kind;      // what the child does: "scores" or "settings"
    File file;             // what lies at the path
    bool debugRules;       // brickvault.files.debug=true, or Qt's defaults
    std::vector<const char*> lines; // expected on standard error, {path} the file's; none: nothing at all
};

const LoggedFile kLoggedFiles[] = {
    {"MissingSettingsByDefault", "settings", File::Missing, false, {}},
    {"MissingSettingsWithDebug", "settings", File::Missing, true,
     {"brickvault.files: no settings file {path} - using the default settings\n"}},
    {"UnreadableSettings", "settings", File::Unreadable, false,
     {"brickvault.files: cannot read {path} - Permission denied\n",
      "brickvault.files: settings file {path} cannot be read - using the default settings\n"}},
    {"ReadOnlySettings", "settings", File::ReadOnly, false,
     {"brickvault.files: cannot save {path} - Permission denied\n"}},
    {"MissingScoresByDefault", "scores", File::Missing, false, {}},
    {"MissingScoresWithDebug", "scores", File::Missing, true,
     {"brickvault.files: no high-score file {path} - the table starts empty\n"}},
    {"UnreadableScores", "scores", File::Unreadable, false,
     {"brickvault.files: cannot read {path} - Permission denied\n",
      "brickvault.files: not saving over {path} - it could not be read, so it holds scores this table never saw\n"}},
    {"ShortScores", "scores", File::Short, false,
     {"brickvault.files: high-score file {path} holds 100 of 280 bytes - the ranks it lacks read as empty\n"}},
};

void PrintTo(const LoggedFile& c, std::ostream* out) { *out << c.name; }

class FilesLog : public testing::TestWithParam<LoggedFile> {
protected:
    void SetUp() override
    {
        if (!PlainUserAvailable())
            GTEST_SKIP() << "no way to run as a user without special rights";
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
        GiveToPlainUser(dir.Path());
    }

    ScratchDir dir;
};

} // namespace

TEST_P(FilesLog, SaysWhyAFileWasNotUsed)
{
    const LoggedFile& c = GetParam();
    const std::string path = dir.File(std::string(c.kind) + ".dat");
    if (c.file != File::Missing) {
        WriteBytes(path, std::string(c.file == File::Short ? 100 : brickvault::HighScoreTable::kFileSize, 'x'));
        GiveToPlainUser(path);
        const mode_t mode = c.file == File::Unreadable ? 0200 : c.file == File::ReadOnly ? 0400 : 0600;
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
    QStringList arguments{c.kind, QString::fromStdString(path)};
    if (std::string(c.kind) == "settings")
        arguments << "new.proxy";

    std::string errors;
    ASSERT_TRUE(RunStorageChild(arguments, &errors,
                                c.debugRules ? QStringLiteral("brickvault.files.debug=true") : QString()));
    if (c.lines.empty()) {
        EXPECT_EQ(errors, "");
    }
    for (const char* line : c.lines) {
        std::string expected = line;
        expected.replace(expected.find("{path}"), 6, path);
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << "not in:\n" << errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FilesLog, testing::ValuesIn(kLoggedFiles),
                         [](const testing::TestParamInfo<LoggedFile>& info) { return std::string(info.param.name); });
