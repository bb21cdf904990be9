#pragma once

#include "move.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>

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

    void ExpectCellsShow(const Board& board) { EXPECT_TRUE(CellsShow(board)); }
};
