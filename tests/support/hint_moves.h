#pragma once

// The first hint of a deal on each level, as hint-moves.tsv beside this file
// has it: the same boards are planned by the rules' suite and by the page's
// hint worker.
#include "board.h"
#include "board_text.h"

#include "table_rows.h"

#include <array>
#include <string>
#include <vector>

struct HintMove {
    int level;
    Board board;
    Cell border;
};

inline std::vector<HintMove> HintMoves()
{
    std::vector<HintMove> moves;
    for (std::istringstream& fields : TableRows(KUBRIN_HINT_MOVES)) {
        HintMove move{};
        unsigned seed = 0;
        std::string cells;
        fields >> move.level >> seed >> cells >> move.border.column >> move.border.row;
        std::array<std::string, Board::Size> rows;
        for (int row = 0; row < Board::Size; ++row) rows[row] = cells.substr(row * Board::Size, Board::Size);
        move.board = BoardFromText(rows);
        moves.push_back(move);
    }
    return moves;
}
