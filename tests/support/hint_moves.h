#pragma once

// The first hint of a deal on each level, as hint-moves.tsv beside this file
// has it: the same boards are planned by the rules' suite and by the page's
// hint worker.
#include "board.h"
#include "board_text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct HintMove {
    int level;
    Board board;
    Cell border;
};

inline std::vector<HintMove> HintMoves()
{
    std::ifstream in(KUBRIN_HINT_MOVES);
    if (!in) throw std::runtime_error("cannot read " KUBRIN_HINT_MOVES);
    std::vector<HintMove> moves;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("level", 0) == 0) continue;
        std::istringstream fields(line);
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
