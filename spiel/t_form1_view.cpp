// What the rules ask the window to show, on its controls.
#include "t_form1.h"

#include "accessibility.h"
#include "clock_text.h"
#include "message_table.h"
#include "picture_control.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <utility>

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
    SetCaption(LabelGewonnen, MessageText(Messages::LevelBeforeNumber) + std::to_string(level) +
                                  MessageText(Messages::CompletedAfterNumber));
    LabelGewonnen->show();
}

void TForm1::ShowFinalCompletion()
{
    SetCaption(LabelGewonnen, MessageText(Messages::FinalCompletion));
}

void TForm1::ShowLevelChoice(int level)
{
    // Written by the rules, which run the choice's handler themselves.
    const QSignalBlocker quiet(levelwahl);
    levelwahl->setEditText(QString::number(level));
    CurrentItemFollowsChoice();
    // Put back while the player types (an emptied box, a number out of
    // range), the text is selected so that the next key replaces it.
    if (choiceTyped_) levelwahl->lineEdit()->selectAll();
}

void TForm1::CurrentItemFollowsChoice()
{
    // Only the text changes as the player types; the list's current item
    // is where the wheel and the cursor keys move from.
    const int item = levelwahl->findText(levelwahl->currentText());
    if (item >= 0) {
        const QSignalBlocker quiet(levelwahl);
        levelwahl->setCurrentIndex(item);
    }
}

QImage TForm1::CellPicture(PieceKind kind) const
{
    return picturesOnDisk_ ? ReadPictureFile(picturePaths_.Of(kind)) : EmbeddedPiecePicture(kind);
}

void TForm1::ShowBoard(const Board& board)
{
    // All 25 are read before any is shown, so that a picture failing part
    // way leaves the last position on screen whole, not a mix of two.
    std::array<std::array<QImage, Board::Size>, Board::Size> pictures;
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row) pictures[column][row] = CellPicture(board.At({column, row}));
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row) {
            const PieceKind kind = board.At({column, row});
            cellViews_[column][row]->SetPicture(pictures[column][row], ownPieces_[static_cast<int>(kind)]);
            if (cellViews_[column][row]->SetShownKind(kind)) AnnounceNameChange(cellViews_[column][row]);
        }
}

void TForm1::ShowRemaining(int seconds)
{
    SetCaption(LabelTime, MessageText(Messages::RemainingBeforeTime) + ClockText(seconds));
}

void TForm1::ShowTimeUp()
{
    SetCaption(LabelTime, MessageText(Messages::TimeUp));
}
