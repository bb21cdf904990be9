#include "kind_distances.h"

#include "line_moves.h"
#include "lined_up.h"

#include <deque>

namespace {

bool HoldsLine(const LinedUp& found, PieceKind kind)
{
    switch (kind) {
    case PieceKind::Triangle: return found.triangles;
    case PieceKind::Rectangle: return found.rectangles;
    case PieceKind::Circle: return found.circles;
    case PieceKind::Empty: break;
    }
    return false;
}

} // namespace

KindDistances::KindDistances(PieceKind kind, int pieces, Restriction restriction)
{
    constexpr std::uint8_t unknown = 0xFF;
    distance_.assign(PlacementCount(pieces), unknown);

    // Every placement the goal check accepts is a goal; from them outward,
    // since every move's opposite is a move too.
    std::deque<Placement> reached;
    const Placement last = ((1u << pieces) - 1) << (CellCount - pieces);
    for (Placement placement = (1u << pieces) - 1;; ) {
        Board board;
        PutPlacement(board, placement, kind);
        if (HoldsLine(FindLinedUp(board, restriction), kind)) {
            distance_[PlacementIndex(placement)] = 0;
            reached.push_back(placement);
        }
        if (placement == last) break;
        // The next larger number with as many bits set.
        const Placement lowest = placement & -placement, carried = placement + lowest;
        placement = carried | (((placement ^ carried) >> 2) / lowest);
    }
    while (!reached.empty()) {
        const Placement from = reached.front();
        reached.pop_front();
        const std::uint8_t next = distance_[PlacementIndex(from)] + 1;
        for (const LineMove& move : LineMoves()) {
            std::uint8_t& distance = distance_[PlacementIndex(move.turn(from))];
            if (distance == unknown) {
                distance = next;
                reached.push_back(move.turn(from));
            }
        }
    }
}
