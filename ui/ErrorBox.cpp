#include "ErrorBox.h"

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

BrickvaultApplication::BrickvaultApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool BrickvaultApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return true;
    }
}

} // namespace brickvault
