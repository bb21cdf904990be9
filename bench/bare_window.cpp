// The yardstick for start-up: a bare Qt 6 window of the game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.setFixedSize(772, 462);
    window.show();
    return application.exec();
}
