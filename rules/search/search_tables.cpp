#include "search_tables.h"

#include "aside.h"
#include "lined_up.h"

#include <functional>

namespace {

// The tables a goal needs that are missing: first each asked for, then all
// built, each aside, so side by side where there are threads; no table's
// map changes while a build fills in its entry.
class Builds {
public:
    template <typename Key, typename Table, typename... Runs>
    void Ask(std::map<Key, std::unique_ptr<Table>>& tables, const Key& key, const Runs&... runs)
    {
        std::unique_ptr<Table>& table = tables[key];
        if (!table) missing_.push_back([&table, runs...] { table = std::make_unique<Table>(runs...); });
    }
    void Run()
    {
        std::vector<std::future<void>> running;
        for (std::function<void()>& build : missing_) running.push_back(std::async(Aside, std::move(build)));
        for (std::future<void>& build : running) build.get();
    }

private:
    std::vector<std::function<void()>> missing_;
};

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
    std::array<std::vector<Placement>, 3> runs;
    for (int kind = 0; kind < kinds.count; ++kind) runs[kind] = PlacementsOf(runsOf[kind]);
    const auto joinedRuns = [&](std::size_t pair) {
        const auto [one, other] = KindsInPlay::JoinedPairs[pair];
        return JoinedRuns{runs[one], runs[other], runs[3 - one - other]};
    };
    // Three kinds read their nearest run from the table of each run.
    Builds builds;
    for (int kind = 0; kind < kinds.count; ++kind)
        if (kinds.count < 3)
            builds.Ask(nearestRun_, runs[kind], runsOf[kind]);
        else
            builds.Ask(eachRun_, runs[kind], runsOf[kind]);
    for (std::size_t pair = 0; kinds.count == 3 && pair < KindsInPlay::JoinedPairs.size(); ++pair) {
        const JoinedRuns joined = joinedRuns(pair);
        builds.Ask(joined_, joined, joined[0], joined[1], joined[2]);
    }
    builds.Run();

    for (int kind = 0; kind < kinds.count; ++kind)
        if (kinds.count < 3)
            kinds.nearestRun[kind] = nearestRun_.at(runs[kind]).get();
        else
            kinds.eachRun[kind] = eachRun_.at(runs[kind]).get();
    for (std::size_t pair = 0; kinds.count == 3 && pair < KindsInPlay::JoinedPairs.size(); ++pair)
        kinds.joined[pair] = joined_.at(joinedRuns(pair)).get();
    return kinds;
}
