#pragma once

#include "board.h"

#include <array>
#include <string>

// Boards written as five rows of text: '.' empty, 'D' triangle,
// 'R' rectangle, 'O' circle.
inline Board BoardFromText(const std::array<std::string, Board::Size>& rows)
{
    Board board;
    for (int row = 0; row < Board::Size; ++row)
        for (int column = 0; column < Board::Size; ++column) {
            const char c = rows[row].at(column);
            board.Put({column, row}, c == 'D'   ? PieceKind::Triangle
                                     : c == 'R' ? PieceKind::Rectangle
                                     : c == 'O' ? PieceKind::Circle
                                                : PieceKind::Empty);
        }
    return board;
}

inline std::string BoardToText(const Board& board)
{
    std::string text;
    for (int row = 0; row < Board::Size; ++row) {
        for (int column = 0; column < Board::Size; ++column) {
            switch (board.At({column, row})) {
            case PieceKind::Triangle: text += 'D'; break;
            case PieceKind::Rectangle: text += 'R'; break;
            case PieceKind::Circle: text += 'O'; break;
            case PieceKind::Empty: text += '.'; break;
            }
        }
        text += '\n';
    }
    return text;
}
