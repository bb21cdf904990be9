#pragma once

#include "move.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QObject>
#include <QUrl>

#include <functional>
#include <vector>

// The window in play: the table of what every click does, and a fixture that
// starts a level.

inline QString CellName(Cell cell) { return QString("Image%1%2").arg(cell.row).arg(cell.column); }

// Every clickable control and the move its click makes; the keyboard and
// screen readers press the arrows among them.
struct ClickCase {
    const char* control;
    Move move;
};

inline const ClickCase clickCases[] = {
    {"ImageLO", Move::ShiftDiagonalToTopLeft()},        {"Image00", Move::ShiftDiagonalToTopLeft()},
    {"ImageO1", Move::ShiftColumnUp(1)},                {"Image01", Move::ShiftColumnUp(1)},
    {"ImageO2", Move::ShiftColumnUp(2)},                {"Image02", Move::ShiftColumnUp(2)},
    {"ImageO3", Move::ShiftColumnUp(3)},                {"Image03", Move::ShiftColumnUp(3)},
    {"ImageRO", Move::ShiftAntiDiagonalToTopRight()},   {"Image04", Move::ShiftAntiDiagonalToTopRight()},
    {"ImageL1", Move::ShiftRowLeft(1)},                 {"Image10", Move::ShiftRowLeft(1)},
    {"ImageL2", Move::ShiftRowLeft(2)},                 {"Image20", Move::ShiftRowLeft(2)},
    {"ImageL3", Move::ShiftRowLeft(3)},                 {"Image30", Move::ShiftRowLeft(3)},
    {"ImageR1", Move::ShiftRowRight(1)},                {"Image14", Move::ShiftRowRight(1)},
    {"ImageR2", Move::ShiftRowRight(2)},                {"Image24", Move::ShiftRowRight(2)},
    {"ImageR3", Move::ShiftRowRight(3)},                {"Image34", Move::ShiftRowRight(3)},
    {"ImageLU", Move::ShiftAntiDiagonalToBottomLeft()}, {"Image40", Move::ShiftAntiDiagonalToBottomLeft()},
    {"ImageU1", Move::ShiftColumnDown(1)},              {"Image41", Move::ShiftColumnDown(1)},
    {"ImageU2", Move::ShiftColumnDown(2)},              {"Image42", Move::ShiftColumnDown(2)},
    {"ImageU3", Move::ShiftColumnDown(3)},              {"Image43", Move::ShiftColumnDown(3)},
    {"ImageRU", Move::ShiftDiagonalToBottomRight()},    {"Image44", Move::ShiftDiagonalToBottomRight()},
};

struct Play : WindowFixture {
    void StartLevel(int level, std::uint32_t seed = 3)
    {
        Open(seed);
        Find<QComboBox>("levelwahl")->setEditText(QString::number(level));
        Click("Start");
    }
    bool Shown(const char* label) { return Find(label)->isVisible(); }
    std::string Text(const char* label) { return Find<QLabel>(label)->text().toStdString(); }

    // The cells show the board: each picture is the one of its cell's kind.
    void ExpectCellsShow(const Board& board)
    {
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row) {
                const QImage expected = QImage(QString::fromStdString(window->Paths().Of(board.At({column, row}))))
                                            .convertToFormat(QImage::Format_ARGB32);
                EXPECT_EQ(window->CellView({column, row})->Picture().pixel(30, 30),
                          expected.pixel(30, 30) == 0xFFFFFFFF ? 0u : expected.pixel(30, 30))
                    << column << "," << row;
            }
    }
};

// Stands in for the desktop's handler of file addresses.
class AddressRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

// The file addresses handed to the desktop while act runs.
inline std::vector<QUrl> AddressesOpenedBy(const std::function<void()>& act)
{
    AddressRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    act();
    QDesktopServices::unsetUrlHandler("file");
    return recorder.opened;
}
