// The window's event handlers: each forwards to the rules, guarded.
#include "t_form1.h"

#include "move.h"
#include "platform_error.h"

#include <QComboBox>
#include <QDesktopServices>

void TForm1::StartClick()
{
    ForgetHint();
    Guarded([this] { game_.StartClick(); });
}

void TForm1::levelwahlChange()
{
    choiceTyped_ = true;
    Guarded([this] { game_.levelwahlChange(levelwahl->currentText().toStdString()); });
    choiceTyped_ = false;
    CurrentItemFollowsChoice();
}

void TForm1::Timer1Timer()
{
    Guarded([this] { game_.Timer1Timer(); });
}

void TForm1::feldClick()
{
    Guarded([this] { game_.feldClick(); });
}

void TForm1::feldSelectCell(int column, int row, bool& maySelect)
{
    const auto move = BorderMove({column, row});
    maySelect = move.has_value();
    if (move) move->ApplyTo(game_.GameBoard());
}

void TForm1::BorderClick(Cell border)
{
    ForgetHint();
    Guarded([this, border] {
        BorderMove(border)->ApplyTo(game_.GameBoard());
        game_.feldClick();
    });
}

void TForm1::LabelTovinClick()
{
    Guarded([this] {
        // Hands the address over and returns; only a desktop that cannot
        // start anything for it is known here.
        if (!QDesktopServices::openUrl(link_))
            throw PlatformError("Cannot open " + link_.toDisplayString().toStdString() +
                                ": the desktop could not start a program for it");
    });
}

void TForm1::ShowHelp()
{
    QDesktopServices::openUrl(helpPage_);
}

