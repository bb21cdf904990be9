#pragma once

#include "arrow_cases.h"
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

inline const std::vector<ClickCase> clickCases = [] {
    std::vector<ClickCase> cases;
    for (const ArrowCase& arrow : arrowCases) {
        cases.push_back({arrow.name, arrow.move});
        cases.push_back({arrow.borderCell, arrow.move});
    }
    return cases;
}();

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
