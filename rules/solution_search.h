#pragma once

#include "board.h"
#include "kind_distances.h"
#include "level_table.h"
#include "move.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

// What a level asks for: the kinds to line up and the directions that count.
struct Goal {
    bool triangles = false;
    bool rectangles = false;
    bool circles = false;
    Restriction restriction = Restriction::None;
};

// Finds short solutions: the moves that take a board to a position the goal
// check accepts. With one or two kinds a shortest one; with all three a
// near-shortest one, found in a few milliseconds. Its tables, a few tens of
// kilobytes each, are built the first time a kind and direction need them.
class SolutionSearch {
public:
    SolutionSearch();
    ~SolutionSearch();

    std::vector<Move> Solve(const Board& board, const Goal& goal);

    std::size_t TableBytes() const;

private:
    struct Kinds;
    Kinds KindsOf(const Board& board, const Goal& goal);
    // The fewest moves, by an exhaustive search whatever the number of kinds.
    static std::vector<Move> Shortest(const Kinds& kinds);
    const KindDistances& Distances(PieceKind kind, Restriction restriction);

    std::map<std::pair<PieceKind, Restriction>, std::unique_ptr<KindDistances>> tables_;
};
