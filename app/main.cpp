#include "hint_table_image.h"
#include "t_form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Kubrin");
    application.setDesktopFileName(KUBRIN_APP_ID);
    TForm1::Options options;
    options.hintTables = HintTableImage();
    TForm1 Form1(options);
    Form1.show();
    return application.exec();
}
