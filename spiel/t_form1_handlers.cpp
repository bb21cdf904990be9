// The window's event handlers: each forwards to the rules, guarded.
#include "t_form1.h"

#include "move.h"

#include <QComboBox>
#include <QDesktopServices>

void TForm1::StartClick()
{
    Guarded([this] { game_.StartClick(); });
}

void TForm1::levelwahlChange()
{
    Guarded([this] { game_.levelwahlChange(levelwahl->currentText().toStdString()); });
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
    Guarded([this, border] {
        BorderMove(border)->ApplyTo(game_.GameBoard());
        game_.feldClick();
    });
}

void TForm1::LabelTovinClick()
{
    QDesktopServices::openUrl(link_);
}

void TForm1::ShowHelp()
{
    QDesktopServices::openUrl(helpPage_);
}

