/*
 * Builds the distances from each placement of a kind to each of its runs, or views them in bytes
 * stored earlier. When building, distance_ is filled one run at a time, by search or by copying
 * through a symmetry of the board, and SortRows then turns it into rows ordered nearest first.
 * Lookups read nearestFirst_ alone, whichever way it was set.
 */
#include "each_run_distances.h"

#include "nearest_run_distances.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace {

using CellMap = EachRunDistances::CellMap;

std::array<CellMap, 8> Symmetries()
{
    constexpr int last = Board::Size - 1;
    std::array<CellMap, 8> maps{};
    for (int way = 0; way < 8; ++way)
        for (int column = 0; column < Board::Size; ++column)
            for (int row = 0; row < Board::Size; ++row) {
                // Bit 0 mirrors the columns, bit 1 the rows, and bit 2 then swaps the two. Way 5
                // takes column 1, row 0 to column 3, row 0, then to column 0, row 3.
                Cell image{way & 1 ? last - column : column, way & 2 ? last - row : row};
                if (way & 4) std::swap(image.column, image.row);
                maps[way][CellBit({column, row})] = CellBit(image);
            }
    return maps;
}

Placement Mapped(Placement placement, const CellMap& map)
{
    Placement image = 0;
    // Each round moves the lowest set bit to its image and clears it.
    for (; placement; placement &= placement - 1) image |= 1u << map[std::countr_zero(placement)];
    return image;
}

// The symmetry that carries one run onto another, if one does.
const CellMap* SymmetryBetween(Placement from, Placement to)
{
    static const std::array<CellMap, 8> symmetries = Symmetries();
    for (const CellMap& map : symmetries)
        if (Mapped(from, map) == to) return &map;
    return nullptr;
}

} // namespace

EachRunDistances::EachRunDistances(const std::vector<std::vector<Cell>>& runs)
{
    runs_ = PlacementsOf(runs);
    const int pieces = int(runs.front().size());
    distance_.assign(PlacementCount(pieces) * runs_.size(), 0);
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        // A run the board turned makes of one measured already is copied:
        // a search costs the sixteen moves of every placement.
        const auto copied = [&] {
            // Only earlier runs will do, as their distances are already complete.
            for (std::size_t earlier = 0; earlier < run; ++earlier)
                if (const CellMap* map = SymmetryBetween(runs_[earlier], runs_[run])) {
                    CopyTurned(earlier, run, *map, pieces);
                    return true;
                }
            return false;
        };
        if (copied()) continue;
        // Else searched, as for one kind with this run alone.
        const NearestRunDistances alone({runs[run]});
        for (std::size_t index = 0; index < distance_.size() / runs_.size(); ++index)
            distance_[index * runs_.size() + run] = std::uint8_t(alone.OfIndex(int(index)));
    }
    SortRows();
}

// Two bytes a run, so that an image's bytes are the rows as they are.
static_assert(sizeof(EachRunDistances::RunDistance) == 2);

// The bytes are viewed, not copied, so they must outlive this object. The length is not checked
// here; Fits does that.
EachRunDistances::EachRunDistances(std::span<const std::uint8_t> stored, const std::vector<Placement>& runs)
    : runs_(runs),
      nearestFirst_(reinterpret_cast<const RunDistance*>(stored.data()), stored.size() / sizeof(RunDistance))
{
}

bool EachRunDistances::Fits(std::span<const std::uint8_t> stored, const std::vector<Placement>& runs)
{
    // Emptiness is tested first, since the piece count comes from the first run. Only the length
    // is compared, not the contents.
    return !runs.empty() && stored.size() == std::size_t(PlacementCount(std::popcount(runs.front()))) *
                                                 runs.size() * sizeof(RunDistance);
}

void EachRunDistances::SortRows()
{
    std::vector<RunDistance>& rows = ownNearestFirst_;
    rows.resize(distance_.size());
    for (std::size_t row = 0; row < distance_.size(); row += runs_.size()) {
        // Sorting loses the order of the runs, so each distance carries its run's number, which
        // must fit in a byte.
        for (std::size_t run = 0; run < runs_.size(); ++run) rows[row + run] = {distance_[row + run], std::uint8_t(run)};
        // Equal distances are ordered by run number: (3, 1), (0, 2), (3, 0) becomes (0, 2), (3,
        // 0), (3, 1).
        std::sort(rows.begin() + std::ptrdiff_t(row), rows.begin() + std::ptrdiff_t(row + runs_.size()));
    }
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<std::uint8_t>().swap(distance_);
    nearestFirst_ = rows;
}

void EachRunDistances::CopyTurned(std::size_t from, std::size_t to, const CellMap& map, int pieces)
{
    // All pieces on the highest bits, the greatest placement and so the last one visited.
    const Placement last = ((1u << pieces) - 1) << (CellCount - pieces);
    for (Placement placement = (1u << pieces) - 1;; placement = NextWithAsMany(placement)) {
        // A symmetry turns a path to one run into an equally long path to the other. As the map is
        // one to one, every placement's entry for the new run gets written.
        Distance(Mapped(placement, map), to) = Distance(placement, from);
        if (placement == last) return;
    }
}
