#include "t_form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Kubrin");
    application.setDesktopFileName(KUBRIN_APP_ID);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
