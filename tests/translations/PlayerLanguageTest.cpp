// Which language the game speaks and how it comes to: chosen from the
// locale's languages, loaded beside the program, English in the C locale
// and whenever a translation is missing or damaged, with one warning.
#include "InLanguage.h"
#include "MainWindow.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdlib>
#include <optional>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// Sets (or, with nullopt, unsets) environment variables while it lives.
class Environment {
public:
    // Each variable's earlier value, or its absence, is saved before it is set or unset, so the
    // destructor can restore it.
    Environment(std::initializer_list<std::pair<const char*, std::optional<const char*>>> values)
    {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            if (value)
                setenv(name, *value, 1);
            else
                unsetenv(name);
        }
    }
    ~Environment()
    {
        // Puts each saved value back, and unsets any variable that was absent before.
        for (const auto& [name, value] : saved_)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    // Names are stored as pointers and must outlive the object, as the string literals passed here
    // do.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct Choice {
    QStringList wanted;
    QString chosen;
};

// Every menu text of a main window, bar first, then each menu's items.
QStringList MenuTexts(MainWindow& window)
{
    QStringList texts;
    for (QAction* title : window.menuBar()->actions()) {
        texts << title->text();
        for (QAction* item : title->menu()->actions())
            texts << item->text();
    }
    return texts;
}

} // namespace

TEST(PlayerLanguage, ChosenFromTheLocalesLanguagesInTheirOrder)
{
    const QStringList shipped = {"de", "fr", "pt_BR", "zh_CN", "ja"};
    // Each case gives the locale's languages in order and the shipped translation expected; "" is
    // the game's own English.
    const Choice cases[] = {
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"de-AT", "de-Latn-AT"}, "de"},           // the language without its country
        {{"fr", "de"}, "fr"},                      // LANGUAGE=fr:de
        {{"it-IT", "fr-FR"}, "fr"},                // the first one the game has
        {{"en-US", "de-DE"}, ""},                  // English first: the game's own
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {{"pt-PT", "pt-Latn-PT"}, ""},             // another country's Portuguese
        {{"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},
        {{"zh-SG", "zh-Hans-SG"}, "zh_CN"},        // Simplified Chinese by its script
        {{"zh-TW", "zh-Hant-TW"}, ""},             // Traditional Chinese is another
        {{"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
        {{"sv-SE"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    // The wanted list goes into the failure message to tell the cases apart.
    for (const Choice& c : cases)
        EXPECT_EQ(ChooseLanguage(c.wanted, shipped), c.chosen) << c.wanted.join(u',').toStdString();
}

TEST(PlayerLanguage, TheCLocaleWantsNoLanguageWhateverLanguageSays)
{
    // LANGUAGE and LC_MESSAGES name real languages to show that a C locale in LC_ALL outweighs
    // both.
    for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
        const Environment c{{"LANGUAGE", "fr:de"}, {"LC_ALL", locale}, {"LC_MESSAGES", "de_DE.UTF-8"}};
        EXPECT_TRUE(WantedLanguages().isEmpty()) << locale;
    }
    // With LANGUAGE set but none of LC_ALL, LC_MESSAGES or LANG, no language is wanted either.
    const Environment nothing{{"LANGUAGE", "fr"}, {"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt},
                              {"LANG", std::nullopt}};
    EXPECT_TRUE(WantedLanguages().isEmpty());
}

TEST(PlayerLanguage, TheTestsRunInTheCLocaleAndTheGameSpeaksItsOwnEnglish)
{
    // ctest runs every test with LANG=C and no LANGUAGE or LC_*.
    EXPECT_TRUE(WantedLanguages().isEmpty()) << WantedLanguages().join(u',').toStdString();
    // An empty Language() is the game's English, and Translate hands back the source text.
    const auto language = PlayerLanguage::FromLocale();
    EXPECT_EQ(language->Language(), "");
    EXPECT_EQ(language->Translate("brickvault::MainMenu", "Game"), "Game");

    Settings settings;
    MainWindow window(settings);
    // The full English menu in MenuTexts order, access keys included.
    EXPECT_EQ(MenuTexts(window),
              QStringList({"&Game", "&New", "&Pause", "&Reset High scores", "&High Offline Scores", "&Exit",
                           "&Settings", "&Music on", "&Sound on", "&Online High scores", "&Setup",
                           "&View Online High scores", "&Help", "&About"}));
    EXPECT_EQ(window.windowTitle(), "Brickvault");
}

class EachLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(EachLanguage, LoadsBesideTheProgramAndChangesTheMenu)
{
    Settings settings;
    // The English window is built and destroyed before any translation is installed; the optional
    // lets it go before the translated one is made.
    std::optional<MainWindow> english;
    english.emplace(settings);
    const QStringList englishTexts = MenuTexts(*english);
    english.reset();

    LogCapture log;
    const InLanguage language(GetParam());
    ASSERT_EQ(language.language().Language().toStdString(), GetParam());
    // A translation that loads must log no warning.
    EXPECT_EQ(log.Count("brickvault.ui.warning"), 0) << log.All().toStdString();

    MainWindow window(settings);
    const QStringList texts = MenuTexts(window);
    // Equal counts let each text be matched index by index with its English.
    ASSERT_EQ(texts.size(), englishTexts.size());
    EXPECT_NE(texts, englishTexts);
    // Each text is the translation of its English, menu by menu.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The source text is the English without its "&", so the shown text must equal the whole
        // translation, access key included.
        const QString english = QString(englishTexts[i]).remove(u'&');
        EXPECT_EQ(texts[i], QCoreApplication::translate("brickvault::MainMenu", english.toUtf8().constData()))
            << english.toStdString();
    }
    // The paused title is the translated one too.
    window.GameStateChanged(GameState::Paused);
    EXPECT_EQ(window.windowTitle(), QCoreApplication::translate("brickvault::MainWindow", "Brickvault - Paused"));
    // Guards against a "translation" that is the English unchanged.
    EXPECT_NE(window.windowTitle(), "Brickvault - Paused");
}

TEST_P(EachLanguage, QtsOwnButtonsSpeakTheSameLanguage)
{
    const QString qtFile = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" +
                           QString::fromStdString(GetParam()) + ".qm";
    // Skipped rather than failed when Qt's own file for this language is absent.
    if (!QFile::exists(qtFile))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n): " << qtFile.toStdString();
    const InLanguage language(GetParam());
    QMessageBox box(QMessageBox::Question, "t", "t", QMessageBox::Yes | QMessageBox::No);
    // A translated Yes shows Qt's translation is installed next to the game's.
    EXPECT_NE(box.button(QMessageBox::Yes)->text(), "&Yes");
    // What Qt tells the program (a socket's error, for the log) stays English.
    EXPECT_EQ(QCoreApplication::translate("QAbstractSocket", "Connection refused"), "Connection refused");
    EXPECT_EQ(QCoreApplication::translate("QIODevice", "No such file or directory"), "No such file or directory");
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, ::testing::ValuesIn(TranslatedLanguages()), LanguageName());

struct Damage {
    const char* name;
    QByteArray content; // nothing: no file at all
    bool exists;
};

TEST(PlayerLanguage, AMissingOrDamagedTranslationLeavesEnglishWithOneWarning)
{
    QFile good(TranslationsFolder() + "/brickvault_de.qm");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly)) << good.fileName().toStdString();
    const QByteArray whole = good.readAll();
    // From no file at all to truncated copies of the real German translation, cut to 40 and to 16
    // bytes.
    const Damage cases[] = {
        {"missing", {}, false},
        {"empty", QByteArray(), true},
        {"not a translation", QByteArray("this is no translation file\n").repeated(20), true},
        {"cut short", whole.left(40), true},
        {"only its header", whole.left(16), true},
    };
    for (const Damage& damage : cases) {
        // A fresh folder for each case, so no file carries over into the next one.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (damage.exists) {
            QFile file(folder.filePath("brickvault_de.qm"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damage.content);
        }
        LogCapture log;
        // The game's folder is the temporary one; Qt's translations path stays the real one.
        PlayerLanguage language("de", folder.path(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        EXPECT_EQ(language.Language(), "") << damage.name;
        EXPECT_EQ(language.Translate("brickvault::MainMenu", "Game"), "Game") << damage.name;
        // Exactly one warning and no other line for each case.
        EXPECT_EQ(log.Count("brickvault.ui.warning"), 1) << damage.name << ": " << log.All().toStdString();
        EXPECT_EQ(log.lines().size(), 1) << damage.name << ": " << log.All().toStdString();

        // Nothing installed: the windows speak English.
        language.Install(*QCoreApplication::instance());
        Settings settings;
        MainWindow window(settings);
        EXPECT_EQ(window.menuBar()->actions()[0]->text(), "&Game") << damage.name;
    }
}
