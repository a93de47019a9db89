#pragma once
// The application object: it catches every error that escapes an event
// handler and shows it in the standard error box, and it gives the windows'
// design font a stand-in of the same width.

#include <QApplication>

namespace brickvault {

class BrickvaultApplication : public QApplication {
public:
    BrickvaultApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace brickvault
