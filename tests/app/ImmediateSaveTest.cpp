// The high-score table on disk the moment it changes: a name entered at the
// end of a game and a reset are written at once, a write that fails is
// told in the standard error box and tried again at shutdown, and nothing
// else writes before shutdown.
#include "ProgramFixture.h"

#include <QLineEdit>

#include <functional>
#include <utility>
#include <vector>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// One 28-byte record: the name's length, the name, zeros, the score.
QByteArray Record(const QByteArray& name, int score)
{
    QByteArray record(28, '\0');
    record[0] = char(name.size());
    record.replace(1, name.size(), name);
    for (int i = 0; i < 4; ++i)
        record[24 + i] = char((score >> (8 * i)) & 0xff);
    return record;
}

// Each rank's name and score as a file holds them; the bytes after a name
// keep whatever was there before, so only these two count.
using Entries = std::vector<std::pair<QByteArray, int>>;
Entries EntriesOf(const QByteArray& file)
{
    Entries entries;
    for (qsizetype at = 0; at + 28 <= file.size(); at += 28) {
        const auto byte = [&](int i) { return int(static_cast<unsigned char>(file[at + i])); };
        entries.emplace_back(file.mid(at + 1, byte(0)),
                             byte(24) | byte(25) << 8 | byte(26) << 16 | byte(27) << 24);
    }
    return entries;
}

// Ranks 1 to 3 far above any game here, then "Dee" with 1 point, then
// "Nobody": a new score enters at rank 4.
QByteArray TableWithThreeHighScores()
{
    return Record("Ada", 900000) + Record("Bo", 800000) + Record("Cy", 700000) + Record("Dee", 1)
        + Record("Nobody", 0).repeated(6);
}

class ImmediateSave : public ProgramFixture {
protected:
    // Ends a new game with `points` on the next Down key; `answers` meet
    // the windows that follow.
    void EndGameWithPoints(int points)
    {
        mainWindow().Run(Command::NewGame);
        FillWellToTheTop();
        mainWindow().game().points = points - 1; // the Down key adds the last point
        QTest::keyClick(&mainWindow(), Qt::Key_Down);
    }

    static ModalAnswer::Step EnterName(const char* name)
    {
        return [name](QWidget* modal) {
            auto* dialog = qobject_cast<NameDialog*>(modal);
            if (!dialog)
                return false;
            QTest::keyClicks(dialog->findChild<QLineEdit*>("nameField"), name);
            dialog->findChild<QPushButton*>("addButton")->click();
            return true;
        };
    }

    // Looks at the file while the high-score window is open, then closes it.
    ModalAnswer::Step CloseTable(QByteArray* fileWhileOpen = nullptr)
    {
        return [this, fileWhileOpen](QWidget* modal) {
            if (!qobject_cast<HighScoresWindow*>(modal))
                return false;
            if (fileWhileOpen)
                *fileWhileOpen = ReadFile("highscore.dat");
            modal->close();
            return true;
        };
    }

    // Writes no settings: a new player's defaults, sending off, sound off.
    void StartQuietly()
    {
        WriteFile("settings.dat", "[brickvault]\r\nmusicon=0\r\nsoundon=0\r\nFirststarted=0\r\n"
                                  "Online score submitting=0\r\n");
        Start();
    }
};

// Makes writing highscore.dat fail; returns the text the error box shows.
struct WriteFailure {
    const char* what;
    std::function<void(const QString& path)> make;
    std::function<void(const QString& path)> undo;
    const char* text;
};

void PrintTo(const WriteFailure& failure, std::ostream* os) { *os << failure.what; }

class FailedImmediateSave : public ImmediateSave, public ::testing::WithParamInterface<WriteFailure> {};

} // namespace

TEST_F(ImmediateSave, ANameEnteredIsOnDiskAtItsRankWhileTheTableIsShown)
{
    WriteFile("highscore.dat", TableWithThreeHighScores());
    StartQuietly();
    const QByteArray settingsBefore = ReadFile("settings.dat");
    QByteArray fileWhileOpen;
    ModalAnswer answers({EnterName("Eve"), CloseTable(&fileWhileOpen)});
    EndGameWithPoints(345);
    ASSERT_TRUE(answers.allAnswered());

    Entries expected{{"Ada", 900000}, {"Bo", 800000}, {"Cy", 700000}, {"Eve", 345}, {"Dee", 1}};
    expected.resize(10, {"Nobody", 0});
    EXPECT_EQ(EntriesOf(fileWhileOpen), expected);
    EXPECT_EQ(ReadFile("settings.dat"), settingsBefore) << "the settings wait for shutdown";
    Stop();
    EXPECT_EQ(ReadFile("highscore.dat"), fileWhileOpen);
}

TEST_F(ImmediateSave, AResetIsOnDiskAtOnceAndAResetOfAnEmptyTableWritesNothing)
{
    WriteFile("highscore.dat", TableWithThreeHighScores());
    StartQuietly();
    {
        ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Yes)});
        mainWindow().Run(Command::ResetHighScores);
        ASSERT_TRUE(answer.allAnswered());
    }
    EXPECT_EQ(ReadFile("highscore.dat"), Record("Nobody", 0).repeated(10));

    // Were the empty table written again, the file without its write bits
    // would bring up the error box after the answer.
    const QString path = folder.filePath("highscore.dat");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    bool otherWindow = false;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Yes),
                        [&](QWidget* modal) { otherWindow = true; modal->close(); return true; }},
                       1000);
    mainWindow().Run(Command::ResetHighScores);
    QTest::qWait(300);
    EXPECT_FALSE(otherWindow);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
}

TEST_P(FailedImmediateSave, ShowsTheErrorOnceAndTheGameGoesOnWithTheTable)
{
    const WriteFailure& failure = GetParam();
    const QString path = folder.filePath("highscore.dat");
    WriteFile("highscore.dat", TableWithThreeHighScores());
    StartQuietly();
    failure.make(path);

    SeenBox error;
    bool tableShown = false;
    ModalAnswer answers({EnterName("Eve"), ModalAnswer::PressButton(QMessageBox::Ok, &error),
                         [&](QWidget* modal) {
                             tableShown = qobject_cast<HighScoresWindow*>(modal) != nullptr;
                             modal->close();
                             return true;
                         }});
    EndGameWithPoints(345);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(error.title, "Brickvault");
    EXPECT_EQ(error.text, failure.text);
    EXPECT_TRUE(tableShown) << "the table followed the one error box";

    // The game goes on, with the entry in the table it keeps.
    EXPECT_EQ(program->highScores()[4].Name(), "Eve");
    EXPECT_EQ(program->highScores()[5].Name(), "Dee");
    mainWindow().Run(Command::NewGame);
    EXPECT_TRUE(mainWindow().game().Playing());

    // Shutdown tries again and says the same.
    SeenBox atExit;
    ModalAnswer exitAnswer({ModalAnswer::PressButton(QMessageBox::Ok, &atExit)});
    Stop();
    EXPECT_TRUE(exitAnswer.allAnswered());
    EXPECT_EQ(atExit.text, error.text);
    failure.undo(path);
    EXPECT_EQ(ReadFile("highscore.dat"), TableWithThreeHighScores()) << "the old file is whole";
}

INSTANTIATE_TEST_SUITE_P(
    Write, FailedImmediateSave,
    ::testing::Values(
        WriteFailure{"FileWithoutWriteBits",
                     [](const QString& path) { QFile::setPermissions(path, QFile::ReadOwner); },
                     [](const QString& path) {
                         QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                     },
                     "File access denied."},
        // The table is saved through a link to its target; here the target
        // went away with its folder, and nothing is created in its place.
        WriteFailure{"LinkIntoAFolderThatIsGone",
                     [](const QString& path) {
                         const QString kept = path + ".kept";
                         QFile::rename(path, kept);
                         QFile::link(QFileInfo(path).absolutePath() + "/gone/highscore.dat", path);
                     },
                     [](const QString& path) {
                         QFile::remove(path);
                         QFile::rename(path + ".kept", path);
                     },
                     "I/O error 2."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ImmediateSave, AWriteThatFailedIsDoneAtShutdownOnceTheFileCanBeWritten)
{
    const QString path = folder.filePath("highscore.dat");
    WriteFile("highscore.dat", TableWithThreeHighScores());
    StartQuietly();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    ModalAnswer answers({EnterName("Eve"), ModalAnswer::PressButton(QMessageBox::Ok), CloseTable()});
    EndGameWithPoints(345);
    ASSERT_TRUE(answers.allAnswered());
    EXPECT_EQ(ReadFile("highscore.dat"), TableWithThreeHighScores());

    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    Stop();
    const Entries entries = EntriesOf(ReadFile("highscore.dat"));
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[3], std::make_pair(QByteArray("Eve"), 345));
    EXPECT_EQ(entries[4], std::make_pair(QByteArray("Dee"), 1));
}
