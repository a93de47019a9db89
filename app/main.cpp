#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Brickvault");
    window.setFixedSize(400, 400);
    window.show();
    return app.exec();
}
