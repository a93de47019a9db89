#pragma once
// The player's language. The game's texts are written in English; a
// translation (a .qm file made from translations/*.ts) gives them in another
// language, and Qt's own translation gives its widgets' texts (the standard
// buttons Yes and No, an edit field's menu) in the same one; the texts Qt
// gives the program, such as a socket's error, stay English for the log. The language comes from the locale: LANGUAGE's list, LC_ALL,
// LC_MESSAGES and LANG, as QLocale::system() reads them. The C and POSIX
// locales, English, and a language the game has no translation into leave
// every text as written, and then nothing is loaded at all.

#include <QString>
#include <QStringList>

#include <memory>

class QCoreApplication;
class QTranslator;

namespace brickvault {

// The languages the game has translations into, by their files' names
// ("de", "pt_BR").
QStringList ShippedLanguages();

// The languages the locale asks for, the most wanted first, as
// QLocale::uiLanguages() gives them ("de-DE", "zh-Hans-CN"); none when
// the messages locale (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX or
// unset, whatever LANGUAGE says, as gettext has it.
QStringList WantedLanguages();

// The first of `wanted` that `shipped` has a translation into: the same
// language and either the translation's own country or none named by the
// translation ("de" serves de-AT); Simplified Chinese by its script (zh_CN
// serves zh-SG, not zh-TW). Empty when English comes first or nothing fits.
QString ChooseLanguage(const QStringList& wanted, const QStringList& shipped);

// Where the game's .qm files are: "translations" beside the program (a build
// tree), else the data folder as installed relative to the program.
QString TranslationsFolder();

class PlayerLanguage {
public:
    // English: nothing loaded.
    PlayerLanguage();
    // Loads the translation into `language` (one of ShippedLanguages(),
    // empty for English) from `folder`, and Qt's own from `qtFolder` when it
    // has one. A translation of the game's that is missing or cannot be read
    // leaves the game in English, with one warning in brickvault.ui.
    PlayerLanguage(const QString& language, const QString& folder, const QString& qtFolder);
    ~PlayerLanguage();
    PlayerLanguage(const PlayerLanguage&) = delete;
    PlayerLanguage& operator=(const PlayerLanguage&) = delete;

    // The language the locale asks for, from the installed translations.
    static std::unique_ptr<PlayerLanguage> FromLocale();

    // The language whose texts are loaded ("de"); empty for English.
    QString Language() const { return language_; }

    // `source` in the player's language (as QCoreApplication::translate
    // would give it once Install() has run); works before the application
    // object exists, for the command line.
    QString Translate(const char* context, const char* source) const;

    // Makes the loaded translations the application's.
    void Install(QCoreApplication& application);

private:
    QString language_;
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace brickvault
