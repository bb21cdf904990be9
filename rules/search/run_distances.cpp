#include "run_distances.h"

#include "kind_distances.h"

#include <array>
#include <bit>
#include <utility>

namespace {

// The eight ways of turning or mirroring the board onto itself, as where
// each cell's bit goes. Each carries the sixteen moves onto the sixteen
// moves, so the distances to a run carry over to the run it turns into.
using CellMap = std::array<int, CellCount>;

std::array<CellMap, 8> Symmetries()
{
    constexpr int last = Board::Size - 1;
    std::array<CellMap, 8> maps{};
    for (int way = 0; way < 8; ++way)
        for (int column = 0; column < Board::Size; ++column)
            for (int row = 0; row < Board::Size; ++row) {
                Cell image{way & 1 ? last - column : column, way & 2 ? last - row : row};
                if (way & 4) std::swap(image.column, image.row);
                maps[way][CellBit({column, row})] = CellBit(image);
            }
    return maps;
}

Placement Mapped(Placement placement, const CellMap& map)
{
    Placement image = 0;
    for (; placement; placement &= placement - 1) image |= 1u << map[std::countr_zero(placement)];
    return image;
}

} // namespace

RunDistances::RunDistances(const std::vector<std::vector<Cell>>& runs) : runs_(runs.size())
{
    const int pieces = int(runs.front().size());
    distance_.assign(PlacementCount(pieces) * runs_, 0);
    const auto distance = [&](Placement placement, std::size_t run) -> std::uint8_t& {
        return distance_[std::size_t(PlacementIndex(placement)) * runs_ + run];
    };
    static const std::array<CellMap, 8> symmetries = Symmetries();
    std::vector<Placement> goals;
    for (std::size_t run = 0; run < runs_; ++run) {
        goals.push_back(PlacementOfCells(runs[run]));
        // A run the board turned makes of one measured already is copied:
        // a search costs the sixteen moves of every placement.
        const auto copied = [&] {
            for (std::size_t earlier = 0; earlier < run; ++earlier)
                for (const CellMap& map : symmetries) {
                    if (Mapped(goals[earlier], map) != goals[run]) continue;
                    const Placement last = ((1u << pieces) - 1) << (CellCount - pieces);
                    for (Placement placement = (1u << pieces) - 1;;) {
                        distance(Mapped(placement, map), run) = distance(placement, earlier);
                        if (placement == last) break;
                        // The next larger number with as many bits set.
                        const Placement lowest = placement & -placement, carried = placement + lowest;
                        placement = carried | (((placement ^ carried) >> 2) / lowest);
                    }
                    return true;
                }
            return false;
        };
        if (copied()) continue;
        // Else searched, as for one kind with this run alone.
        const KindDistances alone({runs[run]});
        for (std::size_t index = 0; index < distance_.size() / runs_; ++index)
            distance_[index * runs_ + run] = std::uint8_t(alone.OfIndex(int(index)));
    }
}
