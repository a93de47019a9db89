#include "PlayerLanguage.h"

#include "LoadableModule.h"
#include "UiLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>

namespace brickvault {
namespace {

// A translation file's name: brickvault_de.qm.
QString GameFileName(const QString& language)
{
    return QStringLiteral("brickvault_%1.qm").arg(language);
}

// The locale category that chooses the language of messages.
QString MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return QString::fromLocal8Bit(value);
    }
    return QStringLiteral("C");
}

bool IsCLocale(const QString& name)
{
    // "C", "POSIX", and "C.UTF-8" with its encoding.
    const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
    return base == u"C" || base == u"POSIX";
}

// Qt's translation for the texts of its widgets in the game's windows: the
// standard buttons, an edit field's and a spin box's menus, key names, the
// layout direction. Texts Qt hands the program itself, such as a socket's
// error, stay English: they end up in the log.
class QtWidgetTexts : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        static constexpr std::string_view kWidgetContexts[] = {
            "QPlatformTheme", "QMessageBox", "QDialogButtonBox", "QDialog", "QLineEdit",
            "QWidgetTextControl", "QUnicodeControlCharacterMenu", "QAbstractSpinBox", "QShortcut",
            "QScrollBar", "QWidget", "QApplication", "QGuiApplication", "CloseButton",
            "QAccessibleActionInterface"};
        if (!context || std::find(std::begin(kWidgetContexts), std::end(kWidgetContexts),
                                  std::string_view(context)) == std::end(kWidgetContexts))
            return {};
        return QTranslator::translate(context, source, disambiguation, n);
    }
};

bool Serves(const QLocale& translation, bool namesTerritory, const QLocale& wanted)
{
    if (translation.language() != wanted.language())
        return false;
    if (!namesTerritory || translation.territory() == wanted.territory())
        return true;
    // Chinese is written in two scripts: the one matters, not the country.
    return translation.language() == QLocale::Chinese && translation.script() == wanted.script();
}

} // namespace

QStringList ShippedLanguages()
{
    return QStringLiteral(BRICKVAULT_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

QStringList WantedLanguages()
{
    if (IsCLocale(MessagesLocale()))
        return {};
    return QLocale::system().uiLanguages();
}

QString ChooseLanguage(const QStringList& wanted, const QStringList& shipped)
{
    for (const QString& tag : wanted) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // Only a translation into the same language is looked at closely:
        // making a QLocale of each costs more than the rest of the choice.
        for (const QString& language : shipped)
            if (QLocale::codeToLanguage(QStringView(language).left(language.indexOf(u'_'))) == locale.language() &&
                Serves(QLocale(language), language.contains(u'_'), locale))
                return language;
    }
    return {};
}

QString TranslationsFolder()
{
    const std::filesystem::path beside = ModulePath("translations");
    if (beside.empty())
        return {};
    std::error_code error;
    if (std::filesystem::is_directory(beside, error))
        return QString::fromStdString(beside.string());
    return QString::fromStdString((beside.parent_path() / BRICKVAULT_INSTALLED_TRANSLATIONS).lexically_normal().string());
}

PlayerLanguage::PlayerLanguage() = default;

PlayerLanguage::PlayerLanguage(const QString& language, const QString& folder, const QString& qtFolder)
{
    if (language.isEmpty())
        return;
    auto game = std::make_unique<QTranslator>();
    const QString path = folder + u'/' + GameFileName(language);
    if (!game->load(path) || game->isEmpty()) {
        qCWarning(lcUi).noquote() << "the translation" << path
                                  << "is missing, damaged or empty; the game speaks English";
        return;
    }
    language_ = language;
    game_ = std::move(game);
    // Qt's own texts in the same language; without them (the package that
    // brings them is only recommended) its buttons stay English.
    auto qt = std::make_unique<QtWidgetTexts>();
    if (qt->load(QStringLiteral("qtbase_") + language, qtFolder))
        qt_ = std::move(qt);
    else
        qCDebug(lcUi).noquote() << "no Qt translation into" << language << "in" << qtFolder;
    qCDebug(lcUi).noquote() << "language" << language << "from" << path;
}

PlayerLanguage::~PlayerLanguage() = default;

std::unique_ptr<PlayerLanguage> PlayerLanguage::FromLocale()
{
    const QStringList wanted = WantedLanguages();
    if (wanted.isEmpty())
        return std::make_unique<PlayerLanguage>();
    const QString language = ChooseLanguage(wanted, ShippedLanguages());
    if (language.isEmpty())
        return std::make_unique<PlayerLanguage>();
    return std::make_unique<PlayerLanguage>(language, TranslationsFolder(),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString PlayerLanguage::Translate(const char* context, const char* source) const
{
    if (game_) {
        const QString translated = game_->translate(context, source);
        if (!translated.isNull())
            return translated;
    }
    return QString::fromUtf8(source);
}

void PlayerLanguage::Install(QCoreApplication& application)
{
    if (qt_)
        application.installTranslator(qt_.get());
    if (game_)
        application.installTranslator(game_.get());
}

} // namespace brickvault
