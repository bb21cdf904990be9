#include "deal_code.h"
#include "hint_table_image.h"
#include "t_form1.h"

#include <QApplication>

#include <iostream>

namespace {

// A deal's code, as the page shows it in its address, is the first start's
// deal; a code that names none is said in one line and the game starts as usual.
std::optional<Deal> DealOfArguments(const QStringList& arguments)
{
    if (arguments.size() < 2) return std::nullopt;
    if (arguments.size() > 2) {
        std::cerr << "kubrin: one deal's code at most; the game starts as usual\n";
        return std::nullopt;
    }
    const DealReading read = ReadDealCode(arguments[1].toStdString());
    if (!read.deal)
        std::cerr << "kubrin: no deal in \"" << arguments[1].toStdString() << "\": " << read.refusal << "\n";
    return read.deal;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Kubrin");
    application.setDesktopFileName(KUBRIN_APP_ID);
    TForm1::Options options;
    options.hintTables = HintTableImage();
    options.deal = DealOfArguments(application.arguments());
    TForm1 Form1(options);
    Form1.show();
    return application.exec();
}
