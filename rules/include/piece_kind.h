#pragma once

#include <string_view>

enum class PieceKind { Empty, Triangle, Rectangle, Circle };
inline constexpr int PieceKindCount = 4;

// The cell codes are part of the game's contract: an empty cell adds
// nothing to a joined line, every other cell adds exactly one byte.
constexpr std::string_view CellCode(PieceKind kind)
{
    switch (kind) {
    case PieceKind::Triangle: return "D";
    case PieceKind::Rectangle: return "\x7F";
    case PieceKind::Circle: return "\xC4";
    case PieceKind::Empty: break;
    }
    return "";
}
