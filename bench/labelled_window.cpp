// The honest floor for a window with text: a bare Qt 6 window of the
// game's size showing one label in the game's font, so that fontconfig and
// the text stack start up as they must for the game.
#include "window_fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Labelled window");
    window.setFixedSize(772, 462);
    QLabel label("LEVEL: ", &window);
    label.setFont(ComicFont(19, true));
    label.move(496, 64);
    window.show();
    return application.exec();
}
