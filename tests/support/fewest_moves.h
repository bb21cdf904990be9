#pragma once

// The fewest moves that solve deals, found outside the game by exact
// searches: the medians of every level, and deals of the three-kind levels
// each with its own fewest.
#include "board.h"
#include "level_table.h"

#include "table_rows.h"

#include <string>
#include <vector>

inline constexpr int MedianFewest[LastLevel] = {3, 4, 6, 6, 7, 7, 8, 9, 10, 10, 9, 11};

struct FewestDeal {
    Board board;
    int fewest;
};

// From fewest-moves.tsv beside this file.
inline std::vector<FewestDeal> FewestDeals(int level)
{
    std::vector<FewestDeal> deals;
    for (std::istringstream& fields : TableRows(KUBRIN_FEWEST_MOVES)) {
        int dealLevel = 0;
        std::string cells;
        FewestDeal deal{};
        fields >> dealLevel >> cells >> deal.fewest;
        if (dealLevel != level) continue;
        for (int i = 0; i < Board::Size * Board::Size; ++i)
            deal.board.Put({i % Board::Size, i / Board::Size}, cells.at(i) == 'T'   ? PieceKind::Triangle
                                                               : cells.at(i) == 'R' ? PieceKind::Rectangle
                                                               : cells.at(i) == 'C' ? PieceKind::Circle
                                                                                    : PieceKind::Empty);
        deals.push_back(deal);
    }
    return deals;
}
