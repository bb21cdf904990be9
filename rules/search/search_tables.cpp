#include "search_tables.h"

#include "lined_up.h"

namespace {

template <typename Key, typename Table, typename... Runs>
const Table& Memoized(std::map<Key, std::unique_ptr<Table>>& tables, const Key& key, const Runs&... runs)
{
    std::unique_ptr<Table>& table = tables[key];
    if (!table) table = std::make_unique<Table>(runs...);
    return *table;
}

} // namespace

std::size_t SearchTables::Bytes() const
{
    std::size_t bytes = 0;
    for (const auto& [runs, table] : nearestRun_) bytes += table->Bytes();
    for (const auto& [runs, table] : eachRun_) bytes += table->Bytes();
    for (const auto& [runs, table] : joined_) bytes += table->Bytes();
    return bytes;
}

KindsInPlay SearchTables::KindsOf(const Board& board, const Goal& goal)
{
    KindsInPlay kinds;
    const std::pair<bool, PieceKind> wanted[] = {
        {goal.triangles, PieceKind::Triangle}, {goal.rectangles, PieceKind::Rectangle}, {goal.circles, PieceKind::Circle}};
    std::array<std::vector<std::vector<Cell>>, 3> runsOf;
    for (const auto& [needed, kind] : wanted) {
        if (!needed) continue;
        runsOf[kinds.count] = GoalRuns(kind, goal.restriction);
        kinds.at[kinds.count++] = PlacementOf(board, kind);
    }
    // Three kinds read their nearest run from the table of each run.
    for (int kind = 0; kind < kinds.count; ++kind) {
        const auto& runs = runsOf[kind];
        if (kinds.count < 3)
            kinds.nearestRun[kind] = &Memoized(nearestRun_, PlacementsOf(runs), runs);
        else
            kinds.eachRun[kind] = &Memoized(eachRun_, PlacementsOf(runs), runs);
    }
    if (kinds.count < 3) return kinds;
    for (std::size_t pair = 0; pair < KindsInPlay::JoinedPairs.size(); ++pair) {
        const auto [one, other] = KindsInPlay::JoinedPairs[pair];
        const JoinedRuns runs = {kinds.eachRun[one]->Runs(), kinds.eachRun[other]->Runs(),
                                 kinds.eachRun[3 - one - other]->Runs()};
        kinds.joined[pair] = &Memoized(joined_, runs, runs[0], runs[1], runs[2]);
    }
    return kinds;
}
