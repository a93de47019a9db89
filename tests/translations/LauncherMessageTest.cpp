// The launcher's messages in the game's error box: in the player's
// language, with the launcher's arguments in place, starting with a capital
// letter in any script; and the launcher says nothing the game cannot
// translate.
#include "InLanguage.h"
#include "LauncherMessage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <set>

using namespace brickvault;
using namespace brickvault::testing;

TEST(LauncherMessage, EnglishAsTheLauncherWritesItWithACapital)
{
    // Arguments go in as given: "%1%2" inside an argument stays literal and is not substituted
    // again.
    EXPECT_EQ(LauncherMessage("cannot make the game's folder %1", {"/home/a b/x"}),
              "Cannot make the game's folder /home/a b/x");
    EXPECT_EQ(LauncherMessage("cannot put %1 into the game's folder %2", {"drop.wav", "/f%1%2"}),
              "Cannot put drop.wav into the game's folder /f%1%2");
    // The first known message has no placeholders, so with no arguments it is shown whole.
    EXPECT_EQ(LauncherMessage(kLauncherMessages[0], {}),
              "Neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game's files");
    // A message the game does not know is still shown, only given a capital.
    EXPECT_EQ(LauncherMessage("something else", {}), "Something else");
}

class LauncherMessageIn : public ::testing::TestWithParam<std::string> {};

TEST_P(LauncherMessageIn, TheLanguageWithItsArgumentsAndACapital)
{
    const InLanguage language(GetParam());
    for (const char* message : kLauncherMessages) {
        const QString shown = LauncherMessage(message, {"drop.wav", "/home/player/folder"});
        const QString translated = QCoreApplication::translate(kLauncherContext, message);
        // Every launcher message needs a translation that differs from its English.
        EXPECT_NE(translated, QString::fromUtf8(message));
        // Compared from the second character on, since LauncherMessage may have raised the first
        // to a capital.
        EXPECT_EQ(shown.mid(1), QString(translated).replace("%1", "drop.wav").replace("%2", "/home/player/folder").mid(1));
        // Checks "not lower case" rather than "upper case", since characters of scripts without
        // case are neither.
        EXPECT_FALSE(shown[0].isLower()) << shown.toStdString();
    }
}

// Only translated languages: for English the translation equals the message, and the check for a
// difference would fail.
INSTANTIATE_TEST_SUITE_P(Languages, LauncherMessageIn, ::testing::ValuesIn(TranslatedLanguages()),
                         LanguageName());

TEST(LauncherMessage, TheLauncherSaysOnlyWhatTheGameKnows)
{
    QFile launcher(LAUNCHER_SCRIPT);
    ASSERT_TRUE(launcher.open(QIODevice::ReadOnly)) << LAUNCHER_SCRIPT;
    const QString script = QString::fromUtf8(launcher.readAll());
    std::set<QString> said;
    // Each fail "..." call in the script, capturing the quoted text up to the next double quote.
    static const QRegularExpression fail(QStringLiteral("\\bfail \"([^\"]*)\""));
    for (const QRegularExpressionMatch& match : fail.globalMatch(script))
        said.insert(match.captured(1));
    std::set<QString> known;
    for (const char* message : kLauncherMessages)
        known.insert(QString::fromUtf8(message));
    // Set equality holds both ways: the script says nothing the game lacks, and the game knows
    // nothing the script no longer says.
    EXPECT_EQ(said, known);
}
