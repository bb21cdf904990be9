// The window's event handlers: each forwards to the rules, guarded.
#include "t_form1.h"

#include "address_launcher.h"

#include <QComboBox>

void TForm1::StartClick()
{
    ForgetHint();
    Guarded([this] { game_.StartClick(); });
}

void TForm1::RestartClick()
{
    ForgetHint();
    Guarded([this] { game_.RestartClick(); });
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
    maySelect = game_.feldSelectCell({column, row});
}

// A click on an arrow or a border cell: its move, then the goal check, as
// the rules make them for every front end.
void TForm1::BorderClick(Cell border)
{
    ForgetHint();
    Guarded([this, border] { game_.CellClick(border); });
}

void TForm1::LabelTovinClick()
{
    LaunchAddress(link_, this, reportError_);
}

void TForm1::ShowHelp()
{
    LaunchAddress(helpPage_, this, reportError_);
}
