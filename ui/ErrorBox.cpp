#include "ErrorBox.h"

#include "UiLog.h"

#include <QApplication>
#include <QMessageBox>

#include <stdexcept>

namespace brickvault {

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
                    StandardErrorText(message), QMessageBox::Ok, QApplication::activeWindow());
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
