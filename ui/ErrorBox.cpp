#include "ErrorBox.h"

#include "UiLog.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include <stdexcept>

namespace brickvault {

namespace {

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

} // namespace

QString StandardErrorText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

void ShowStandardErrorBox(const QString& message)
{
    // Also told on standard error: the box is gone once the player closes it.
    qCWarning(lcUi).noquote() << "error:" << message;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Brickvault"),
                    StandardErrorText(message), QMessageBox::Ok, BoxOwner());
    box.exec();
}

void ReportException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ShowStandardErrorBox(QString::fromLatin1(e.what()));
    } catch (...) {
        ShowStandardErrorBox(QStringLiteral("Unknown error"));
    }
}

} // namespace brickvault
