#include "search_tables.h"

#include "lined_up.h"

#include <bit>

namespace {

using KindRuns = SearchTables::KindRuns;

KindRuns RunsOf(const Goal& goal)
{
    KindRuns runs;
    const std::pair<bool, PieceKind> wanted[] = {
        {goal.triangles, PieceKind::Triangle}, {goal.rectangles, PieceKind::Rectangle}, {goal.circles, PieceKind::Circle}};
    for (const auto& [needed, kind] : wanted) {
        if (!needed) continue;
        runs.kinds[runs.count] = kind;
        runs.cells[runs.count] = GoalRuns(kind, goal.restriction);
        runs.placements[runs.count] = PlacementsOf(runs.cells[runs.count]);
        ++runs.count;
    }
    return runs;
}

TableImage::Key ImageKey(const std::vector<Placement>& runs) { return runs; }

TableImage::Key ImageKey(const std::array<std::vector<Placement>, 3>& joined)
{
    TableImage::Key key;
    for (const std::vector<Placement>& runs : joined) {
        key.push_back(std::uint32_t(runs.size()));
        key.insert(key.end(), runs.begin(), runs.end());
    }
    return key;
}

int Pieces(const std::vector<Placement>& runs) { return runs.empty() ? 0 : std::popcount(runs.front()); }

template <typename Table>
std::shared_future<std::shared_ptr<const Table>> ReadyNow(std::shared_ptr<const Table> table)
{
    std::promise<std::shared_ptr<const Table>> ready;
    ready.set_value(std::move(table));
    return ready.get_future().share();
}

} // namespace

SearchTables::SearchTables(std::span<const std::uint8_t> image, Aside::Launch launch) : image_(image), aside_(launch) {}

// A table asked for before is its entry, ready or still being built; a new
// one is read in place from the image where it fits, else built aside.
template <typename Table, typename Key, typename Read, typename Build>
const SearchTables::Ready<Table>& SearchTables::Entry(std::map<Key, Ready<Table>>& tables, TableImage::Kind kind,
                                                      const Key& key, Read read, Build build)
{
    const auto [entry, added] = tables.try_emplace(key);
    if (!added) return entry->second;
    if (std::shared_ptr<const Table> table = read(image_.Find(kind, ImageKey(key)))) {
        bytes_ += table->Bytes();
        entry->second = ReadyNow(std::move(table));
    } else {
        entry->second = aside_.Run([this, build] {
            std::shared_ptr<const Table> built = build();
            bytes_ += built->Bytes();
            ++built_;
            return built;
        });
    }
    return entry->second;
}

void SearchTables::Entries(const KindRuns& runs, KindsInPlay* kinds)
{
    using Kind = TableImage::Kind;
    // Three kinds read their nearest run from the table of each run.
    for (int kind = 0; kind < runs.count; ++kind) {
        const std::vector<Placement>& placements = runs.placements[kind];
        const std::vector<std::vector<Cell>>& cells = runs.cells[kind];
        if (runs.count < 3) {
            const auto read = [&](std::span<const std::uint8_t> stored) {
                return NearestRunDistances::Fits(stored, Pieces(placements))
                           ? std::make_shared<const NearestRunDistances>(stored)
                           : nullptr;
            };
            const auto build = [cells] { return std::make_shared<const NearestRunDistances>(cells); };
            const Ready<NearestRunDistances>& table = Entry(nearestRun_, Kind::NearestRun, placements, read, build);
            if (kinds) kinds->nearestRun[kind] = table.get().get();
        } else {
            const auto read = [&](std::span<const std::uint8_t> stored) {
                return EachRunDistances::Fits(stored, placements)
                           ? std::make_shared<const EachRunDistances>(stored, placements)
                           : nullptr;
            };
            const auto build = [cells] { return std::make_shared<const EachRunDistances>(cells); };
            const Ready<EachRunDistances>& table = Entry(eachRun_, Kind::EachRun, placements, read, build);
            if (kinds) kinds->eachRun[kind] = table.get().get();
        }
    }
    for (std::size_t pair = 0; runs.count == 3 && pair < KindsInPlay::JoinedPairs.size(); ++pair) {
        const auto [one, other] = KindsInPlay::JoinedPairs[pair];
        const JoinedRuns joined{runs.placements[one], runs.placements[other], runs.placements[3 - one - other]};
        const auto read = [&](std::span<const std::uint8_t> stored) {
            return JoinedRunDistances::Fits(stored, Pieces(joined[0]) + Pieces(joined[1]))
                       ? std::make_shared<const JoinedRunDistances>(stored)
                       : nullptr;
        };
        const auto build = [joined] { return std::make_shared<const JoinedRunDistances>(joined[0], joined[1], joined[2]); };
        const Ready<JoinedRunDistances>& table = Entry(joined_, Kind::Joined, joined, read, build);
        if (kinds) kinds->joined[pair] = table.get().get();
    }
}

void SearchTables::Ask(const Goal& goal) { Entries(RunsOf(goal), nullptr); }

KindsInPlay SearchTables::KindsOf(const Board& board, const Goal& goal)
{
    KindsInPlay kinds;
    const KindRuns runs = RunsOf(goal);
    kinds.count = runs.count;
    for (int kind = 0; kind < runs.count; ++kind) kinds.at[kind] = PlacementOf(board, runs.kinds[kind]);
    Entries(runs, &kinds);
    return kinds;
}

std::vector<std::uint8_t> SearchTables::Image() const
{
    TableImage::Writer image;
    for (const auto& [runs, table] : nearestRun_) image.Add(TableImage::Kind::NearestRun, ImageKey(runs), table.get()->Stored());
    for (const auto& [runs, table] : eachRun_) image.Add(TableImage::Kind::EachRun, ImageKey(runs), table.get()->Stored());
    for (const auto& [runs, table] : joined_) image.Add(TableImage::Kind::Joined, ImageKey(runs), table.get()->Stored());
    return image.Bytes();
}
