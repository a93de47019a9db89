#include "BrickvaultApplication.h"

#include "ErrorBox.h"

#include <QFont>

namespace brickvault {

BrickvaultApplication::BrickvaultApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The windows are laid out for "MS Sans Serif". Liberation Sans has
    // Arial's widths, close to it, so captions fit their controls; DejaVu
    // Sans, wider, is the last resort.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
}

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
