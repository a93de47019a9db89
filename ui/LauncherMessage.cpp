#include "LauncherMessage.h"

#include <QCoreApplication>

namespace brickvault {

const char* const kLauncherMessages[4] = {
    QT_TRANSLATE_NOOP("brickvault::Launcher",
                      "neither XDG_DATA_HOME nor HOME is set, so there is no folder for the game's files"),
    QT_TRANSLATE_NOOP("brickvault::Launcher", "cannot make the game's folder %1"),
    QT_TRANSLATE_NOOP("brickvault::Launcher", "cannot write to the game's folder %1"),
    QT_TRANSLATE_NOOP("brickvault::Launcher", "cannot put %1 into the game's folder %2"),
};

namespace {

// `text` with each %1 to %9 replaced by its argument, in one pass, so that
// an argument holding "%2" stays as it is.
QString Filled(const QString& text, const std::vector<std::string>& arguments)
{
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype number = i + 1 < text.size() && text[i] == u'%' ? text[i + 1].digitValue() : -1;
        if (number >= 1 && std::size_t(number) <= arguments.size()) {
            filled += QString::fromLocal8Bit(arguments[std::size_t(number) - 1]);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace

QString LauncherMessage(const std::string& text, const std::vector<std::string>& arguments)
{
    QString message = Filled(QCoreApplication::translate(kLauncherContext, text.c_str()), arguments);
    // Written in lower case, as a message on standard error is; a box
    // starts with a capital. QString knows the case of every script.
    if (!message.isEmpty())
        message[0] = message[0].toUpper();
    return message;
}

} // namespace brickvault
