#include "ErrorBox.h"
#include "Unit1.h"

int main(int argc, char** argv)
{
    brickvault::BrickvaultApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Brickvault"));
    Mainform = new TMainform;
    brickvault::RunHandler([] { Mainform->FormCreate(); });
    Mainform->show();
    const int result = app.exec();
    brickvault::RunHandler([] { Mainform->FormDestroy(); });
    delete Mainform;
    return result;
}
