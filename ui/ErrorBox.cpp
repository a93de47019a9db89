#include "ErrorBox.h"

#include "FileError.h"
#include "UiLog.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include <stdexcept>

namespace brickvault {
namespace {

// Chinese and Japanese end a sentence with their own full-width marks.
bool EndsWithFullWidthStop(const QString& text)
{
    const QChar last = text.back();
    return last == u'\u3002' || last == u'\uFF01' || last == u'\uFF1F' || last == u'\uFF0E';
}

// The window the box belongs to: the active one, else the game's main window
// if it is open. Focus moves between windows with a delay (on Wayland, at
// the compositor's word), so right after a dialog closes no window may be
// active yet; a box without an owner is then placed anywhere on a window
// system that places a box by its owner.
QWidget* BoxOwner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

// Shows `message`; the log gets `logged`, which stays in English.
void ShowBox(const QString& message, const QString& logged)
{
    // Also told on standard error: the box is gone once the player closes it.
    qCWarning(lcUi).noquote() << "error:" << logged;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Brickvault"),
                    StandardErrorText(message), QMessageBox::Ok, BoxOwner());
    box.exec();
}

// A file error's text in the player's language.
QString Translated(const FileError& error)
{
    const QString text = QCoreApplication::translate(kFileErrorContext, error.Source());
    return text.contains(QLatin1String("%1")) ? text.arg(QString::fromLatin1(error.Argument()))
                                               : text;
}

} // namespace

QString StandardErrorText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar('.') && !EndsWithFullWidthStop(message))
        //: The error box's message with the full stop it gets when it ends
        //: in a letter or digit.
        return QCoreApplication::translate("brickvault::ErrorBox", "%1.").arg(message);
    return message;
}

void ShowStandardErrorBox(const QString& message)
{
    ShowBox(message, message);
}

void ReportException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const FileError& e) {
        ShowBox(Translated(e), QString::fromLatin1(e.what()));
    } catch (const std::exception& e) {
        ShowStandardErrorBox(QString::fromLatin1(e.what()));
    } catch (...) {
        const char* const unknown = QT_TRANSLATE_NOOP("brickvault::ErrorBox", "Unknown error");
        ShowBox(QCoreApplication::translate("brickvault::ErrorBox", unknown), QString::fromLatin1(unknown));
    }
}

} // namespace brickvault
