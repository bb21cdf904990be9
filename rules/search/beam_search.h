#pragma once

#include "kinds_in_play.h"
#include "position_set.h"

#include <cstddef>
#include <vector>

// Breadth first, keeping at each depth only the positions that look nearest
// to the goal: bounded work, and a solution a few moves longer than the
// shortest where the estimate misjudges. Its buffers are kept from search
// to search, so that a hint's time does not hang on the allocator's.
class BeamSearch {
public:
    // The moves to a goal position; none when the beam loses every way on
    // within deepest moves.
    const std::vector<int>& Run(const KindsInPlay& kinds, std::size_t width, int deepest);

private:
    struct Node {
        Placements at;
        int parent;
        int move;
        int score;  // by KindsInPlay::Sifted, then by Of once sifted
    };

    // The nearest by the cheaper estimate, then of those by the whole one.
    void KeepNearest(const KindsInPlay& kinds, std::size_t width);
    void KeepLeast(std::size_t width);
    void PathTo(int node);

    std::vector<Node> nodes_;
    std::vector<int> layer_, next_;
    PositionSet seen_;
    std::vector<int> path_;
};
