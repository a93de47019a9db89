#pragma once
// The game's languages for table tests, and a scope in which the
// application speaks one of them.

#include "PlayerLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <memory>
#include <string>
#include <vector>

namespace brickvault::testing {

// "en" (the game's own English) and every language it has a translation into.
inline std::vector<std::string> AllLanguages()
{
    std::vector<std::string> languages{"en"};
    for (const QString& language : ShippedLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

inline std::vector<std::string> TranslatedLanguages()
{
    std::vector<std::string> languages = AllLanguages();
    languages.erase(languages.begin());
    return languages;
}

// While it lives, the application's texts are in `language` ("en": no
// translation at all), loaded as the program loads them.
class InLanguage {
public:
    explicit InLanguage(const std::string& language)
        : language_(language == "en"
                        ? std::make_unique<PlayerLanguage>()
                        : std::make_unique<PlayerLanguage>(QString::fromStdString(language), TranslationsFolder(),
                                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        language_->Install(*QCoreApplication::instance());
    }

    const PlayerLanguage& language() const { return *language_; }

private:
    // Its translators leave the application as they are destroyed.
    std::unique_ptr<PlayerLanguage> language_;
};

// The parameter's name for a test's name ("pt_BR").
struct LanguageName {
    template <class Info>
    std::string operator()(const Info& info) const { return info.param; }
};

} // namespace brickvault::testing
