#pragma once

#include "window_geometry.h"

#include <array>
#include <cstddef>
#include <optional>

// The keyboard's ring of arrows: the order Tab takes them in, clockwise
// from the top left, and where each cursor key leads from each of them.
// Both are worked out here from the arrows' places, once for every front
// end, so that the window and the page cannot go round it differently.
namespace KeyboardRing {

using WindowGeometry::Arrows;
inline constexpr int Size = int(Arrows.size());

enum class CursorKey { Left, Right, Up, Down };
inline constexpr std::array<CursorKey, 4> CursorKeys{CursorKey::Left, CursorKey::Right, CursorKey::Up,
                                                     CursorKey::Down};

namespace Detail {

// An arrow's centre seen from the board's, both doubled to stay whole.
constexpr WindowGeometry::Point FromBoardCentre(WindowGeometry::Rect place)
{
    const WindowGeometry::Rect board = WindowGeometry::Board;
    return {2 * place.x + place.width - (2 * board.x + board.width),
            2 * place.y + place.height - (2 * board.y + board.height)};
}

constexpr int Magnitude(int value) { return value < 0 ? -value : value; }

// How far round a square about the board's centre a point lies, clockwise
// from the square's top left corner, in sides: along / side, 0 at that
// corner, 1 at the top right, 2 and 3 at the next two, nearly 4 back at
// the start. Integers alone, so the order is the same on every compiler.
struct Turn {
    int along;
    int side;
};

constexpr Turn TurnOf(WindowGeometry::Point point)
{
    const int half = Magnitude(point.x) > Magnitude(point.y) ? Magnitude(point.x) : Magnitude(point.y);
    if (point.y == -half) return {point.x + half, 2 * half};
    if (point.x == half) return {2 * half + point.y + half, 2 * half};
    if (point.y == half) return {4 * half + half - point.x, 2 * half};
    return {6 * half + half - point.y, 2 * half};
}

constexpr bool Before(Turn a, Turn b) { return a.along * b.side < b.along * a.side; }

constexpr WindowGeometry::Point Way(CursorKey key)
{
    switch (key) {
    case CursorKey::Left: return {-1, 0};
    case CursorKey::Right: return {1, 0};
    case CursorKey::Up: return {0, -1};
    case CursorKey::Down: break;
    }
    return {0, 1};
}

} // namespace Detail

// PlaceOf[arrow]: the place in the ring of an arrow of the layout's list.
inline constexpr std::array<int, Size> PlaceOf = [] {
    std::array<int, Size> places{};
    for (int arrow = 0; arrow < Size; ++arrow) {
        const auto turn = Detail::TurnOf(Detail::FromBoardCentre(Arrows[arrow].place));
        for (const WindowGeometry::Arrow& other : Arrows)
            places[arrow] += Detail::Before(Detail::TurnOf(Detail::FromBoardCentre(other.place)), turn);
    }
    return places;
}();

// Order[place]: the arrow, by its index in the layout's list, at a place of the ring.
inline constexpr std::array<int, Size> Order = [] {
    std::array<int, Size> order{};
    for (int arrow = 0; arrow < Size; ++arrow) order[PlaceOf[arrow]] = arrow;
    return order;
}();
static_assert(
    [] {
        for (int place = 0; place < Size; ++place)
            if (PlaceOf[Order[place]] != place) return false;
        return true;
    }(),
    "two arrows stand at one place of the ring");

// Of a place's two neighbours in the ring, the one that lies the way the
// cursor key points, by its place; none when neither does (Up on the top side).
inline constexpr std::array<std::array<std::optional<int>, CursorKeys.size()>, Size> Toward = [] {
    std::array<std::array<std::optional<int>, CursorKeys.size()>, Size> toward{};
    for (int place = 0; place < Size; ++place)
        for (const CursorKey key : CursorKeys) {
            const auto from = Detail::FromBoardCentre(Arrows[Order[place]].place);
            const auto way = Detail::Way(key);
            int bestReach = 0;
            for (const int step : {1, Size - 1}) {
                const int neighbour = (place + step) % Size;
                const auto to = Detail::FromBoardCentre(Arrows[Order[neighbour]].place);
                if (const int reach = (to.x - from.x) * way.x + (to.y - from.y) * way.y; reach > bestReach) {
                    toward[place][std::size_t(key)] = neighbour;
                    bestReach = reach;
                }
            }
        }
    return toward;
}();

constexpr std::optional<int> NeighbourToward(int place, CursorKey key) { return Toward[place][std::size_t(key)]; }

} // namespace KeyboardRing
