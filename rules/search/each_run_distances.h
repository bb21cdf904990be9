#pragma once

#include "board.h"
#include "placement.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The fewest moves that take one kind from each of its placements to each
// one of several runs, as if no other kind were on the board. A placement's
// distances to all the runs lie side by side, nearest first, so that a
// search weighing the runs for a position reads one or two cache lines, not
// a table each, and stops at the first run too far to matter.
class EachRunDistances {
public:
    // The runs are all as long as the kind has pieces.
    explicit EachRunDistances(const std::vector<std::vector<Cell>>& runs);
    // Read in place: the bytes Stored() gave for the same runs.
    EachRunDistances(std::span<const std::uint8_t> stored, const std::vector<Placement>& runs);
    static bool Fits(std::span<const std::uint8_t> stored, const std::vector<Placement>& runs);
    EachRunDistances(const EachRunDistances&) = delete;  // its rows may be its own
    EachRunDistances& operator=(const EachRunDistances&) = delete;

    // A run's distance and its place in Runs(), ordered by the distance.
    struct RunDistance {
        std::uint8_t distance;
        std::uint8_t run;
        auto operator<=>(const RunDistance&) const = default;
    };
    // Each run's, the nearest first.
    const RunDistance* NearestFirst(int placementIndex) const
    {
        return &nearestFirst_[std::size_t(placementIndex) * runs_.size()];
    }
    const std::vector<Placement>& Runs() const { return runs_; }
    std::size_t Bytes() const { return nearestFirst_.size_bytes(); }
    std::span<const std::uint8_t> Stored() const
    {
        return {reinterpret_cast<const std::uint8_t*>(nearestFirst_.data()), nearestFirst_.size_bytes()};
    }

    // The eight ways of turning or mirroring the board onto itself, as where
    // each cell's bit goes. Each carries the sixteen moves onto the sixteen
    // moves, so the distances to a run carry over to the run it turns into.
    using CellMap = std::array<int, CellCount>;

private:
    std::uint8_t& Distance(Placement placement, std::size_t run)
    {
        return distance_[std::size_t(PlacementIndex(placement)) * runs_.size() + run];
    }
    void CopyTurned(std::size_t from, std::size_t to, const CellMap& map, int pieces);
    void SortRows();

    std::vector<Placement> runs_;
    std::vector<std::uint8_t> distance_;  // while built, in the order of the runs
    std::vector<RunDistance> ownNearestFirst_;
    std::span<const RunDistance> nearestFirst_;  // the table's own, or in an image
};
