#include "lined_up.h"

#include <vector>

namespace {

enum class Direction { Column, Row, Diagonal };

// A run of cells on one straight line of the board.
struct Window {
    Direction direction;
    Cell from;
    Cell step;
    int length;
};

constexpr int Last = Board::Size - 1;
constexpr int CircleCount = 5;
constexpr int SideBySideCount = 4;

std::vector<Window> AllWindows()
{
    std::vector<Window> windows;
    for (int i = 0; i < Board::Size; ++i) {
        windows.push_back({Direction::Column, {i, 0}, {0, 1}, CircleCount});
        windows.push_back({Direction::Column, {i, 0}, {0, 1}, SideBySideCount});
        windows.push_back({Direction::Column, {i, 1}, {0, 1}, SideBySideCount});
        windows.push_back({Direction::Row, {0, i}, {1, 0}, CircleCount});
        windows.push_back({Direction::Row, {0, i}, {1, 0}, SideBySideCount});
        windows.push_back({Direction::Row, {1, i}, {1, 0}, SideBySideCount});
    }
    constexpr Cell down{1, 1}, up{1, -1};
    const Window diagonals[] = {
        {Direction::Diagonal, {0, 0}, down, CircleCount},
        {Direction::Diagonal, {0, Last}, up, CircleCount},
        {Direction::Diagonal, {0, 0}, down, SideBySideCount},
        {Direction::Diagonal, {1, 1}, down, SideBySideCount},
        {Direction::Diagonal, {0, Last}, up, SideBySideCount},
        {Direction::Diagonal, {1, 3}, up, SideBySideCount},
        // the short diagonals of four cells beside the long ones
        {Direction::Diagonal, {0, 3}, up, SideBySideCount},
        {Direction::Diagonal, {1, Last}, up, SideBySideCount},
        {Direction::Diagonal, {0, 1}, down, SideBySideCount},
        {Direction::Diagonal, {1, 0}, down, SideBySideCount},
    };
    windows.insert(windows.end(), std::begin(diagonals), std::end(diagonals));
    return windows;
}

const std::vector<Window>& Windows()
{
    static const std::vector<Window> windows = AllWindows();
    return windows;
}

bool Counts(Direction direction, Restriction restriction)
{
    switch (restriction) {
    case Restriction::OnlyHorizontal: return direction == Direction::Row;
    case Restriction::OnlyTopToBottom: return direction == Direction::Column;
    case Restriction::OnlyDiagonal: return direction == Direction::Diagonal;
    case Restriction::None: break;
    }
    return true;
}

// The kind every cell of the window holds, or Empty when they differ.
PieceKind FilledWith(const Board& board, const Window& window)
{
    const PieceKind kind = board.At(window.from);
    for (int i = 1; i < window.length; ++i) {
        if (board.At(Along(window.from, window.step, i)) != kind) return PieceKind::Empty;
    }
    return kind;
}

// Circles count only in the full lines, the others only in the windows of four.
int LengthFor(PieceKind kind) { return kind == PieceKind::Circle ? CircleCount : SideBySideCount; }

} // namespace

LinedUp FindLinedUp(const Board& board, Restriction restriction)
{
    LinedUp found;
    for (const Window& window : Windows()) {
        if (!Counts(window.direction, restriction)) continue;
        const PieceKind kind = FilledWith(board, window);
        if (kind == PieceKind::Empty || window.length != LengthFor(kind)) continue;
        switch (kind) {
        case PieceKind::Circle: found.circles = true; break;
        case PieceKind::Triangle: found.triangles = true; break;
        case PieceKind::Rectangle: found.rectangles = true; break;
        case PieceKind::Empty: break;
        }
    }
    return found;
}

std::vector<std::vector<Cell>> GoalRuns(PieceKind kind, Restriction restriction)
{
    std::vector<std::vector<Cell>> runs;
    for (const Window& window : Windows()) {
        if (!Counts(window.direction, restriction) || window.length != LengthFor(kind)) continue;
        std::vector<Cell>& run = runs.emplace_back();
        for (int i = 0; i < window.length; ++i)
            run.push_back(Along(window.from, window.step, i));
    }
    return runs;
}
