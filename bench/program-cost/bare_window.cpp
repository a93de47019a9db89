// The floor the program's start-up and memory are compared with: the least a
// Qt Widgets program with the same kind of window costs on this machine. One
// main window with a menu bar of a few menus and a 400 x 400 client, and
// nothing else: no pictures, no sound, no files, no network.
//
//   bare_window [TITLE]
//
// TITLE (default "Bare Qt window") is the caption the harness waits for.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral("Bare Qt window"));

    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"))->setShortcut(Qt::Key_F2);
    game->addAction(QStringLiteral("&Pause"))->setShortcut(Qt::Key_F3);
    game->addSeparator();
    game->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    for (const char* name : {"&Music", "&Sound"}) {
        QAction* toggle = options->addAction(QString::fromLatin1(name));
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));

    auto* client = new QWidget(&window);
    client->setFixedSize(400, 400);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
