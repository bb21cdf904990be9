// What the rules ask the window to show, on its controls.
#include "t_form1.h"

#include "clock_text.h"
#include "message_table.h"
#include "picture_control.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

void SetCaption(QLabel* label, const std::string& text)
{
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

} // namespace

void TForm1::StartClock()
{
    if (!Timer1.isActive()) Timer1.start();
}

void TForm1::ShowDirections(int index)
{
    SetCaption(Labelwsd, MessageText(index));
    Labelwsd->show();
}

void TForm1::ShowKindResults(bool circles, bool triangles, bool rectangles)
{
    Labelfuenf->setVisible(circles);
    Labelvier->setVisible(triangles);
    Labelvie4->setVisible(rectangles);
}

void TForm1::HideCompletion()
{
    LabelGewonnen->hide();
}

void TForm1::ShowCompletion(int level)
{
    SetCaption(LabelGewonnen, MessageText(4) + std::to_string(level) + MessageText(5));
    LabelGewonnen->show();
}

void TForm1::ShowFinalCompletion()
{
    SetCaption(LabelGewonnen, MessageText(6));
}

void TForm1::ShowLevelChoice(int level)
{
    // Written by the rules, which run the choice's handler themselves.
    const QSignalBlocker quiet(levelwahl);
    levelwahl->setEditText(QString::number(level));
}

QImage TForm1::CellPicture(PieceKind kind) const
{
    return picturesOnDisk_ ? ReadPictureFile(picturePaths_.Of(kind)) : EmbeddedPiecePicture(kind);
}

void TForm1::ShowBoard(const Board& board)
{
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row) {
            const PieceKind kind = board.At({column, row});
            cellViews_[column][row]->SetPicture(CellPicture(kind), ownPieces_[static_cast<int>(kind)]);
        }
}

void TForm1::ShowRemaining(int seconds)
{
    SetCaption(LabelTime, MessageText(7) + ClockText(seconds));
}

void TForm1::ShowTimeUp()
{
    SetCaption(LabelTime, MessageText(8));
}
