#include "solution_search.h"

#include "kinds_in_play.h"
#include "lined_up.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

constexpr int MoveCount = 16;

// With all three kinds: how many positions the beam keeps at each depth, how
// deep it looks, and how many moves from the goal a plan's end is made
// shortest. Chosen by the hint bench, for time against length.
constexpr std::size_t BeamWidth = 300;
constexpr int DeepestPlan = 40;
constexpr int ShortestTail = 6;

// Which move may follow which, by the last move plus one (0: none yet).
using Follows = std::array<std::array<bool, MoveCount>, MoveCount + 1>;

Follows AllFollows()
{
    Follows follows{};
    for (int last = -1; last < MoveCount; ++last)
        for (int next = 0; next < MoveCount; ++next) follows[last + 1][next] = MayFollow(last, next);
    return follows;
}

std::vector<Move> AsMoves(const std::vector<int>& indexes)
{
    std::vector<Move> moves;
    for (int index : indexes) moves.push_back(LineMoves()[index].move);
    return moves;
}

// Iterative deepening on the estimate that no solution can beat: the first
// solution found is a shortest one.
class ShortestSearch {
public:
    explicit ShortestSearch(const KindsInPlay& kinds) : kinds_(kinds), moves_(LineMoves()), follows_(AllFollows()) {}

    // Nothing when every solution needs more than most moves.
    std::optional<std::vector<int>> Run(const Placements& start, int most = 1 << 20)
    {
        const int left = Left(start);
        for (int bound = left; bound <= most; bound = next_) {
            next_ = 1 << 30;
            path_.clear();
            if (Deepen(start, left, bound, -1, -1)) return path_;
        }
        return std::nullopt;
    }

private:
    int Left(const Placements& at) const { return kinds_.Of(IndexesOf(at, kinds_.count)).largest; }

    bool Deepen(const Placements& at, int left, int bound, int beforeLast, int last)
    {
        if (left == 0) return true;
        const int depth = int(path_.size()) + 1;
        for (int next = 0; next < MoveCount; ++next) {
            // Three turns of one line one way are two the other way.
            if (!follows_[last + 1][next] || (next == last && last == beforeLast)) continue;
            const Placements turned = Turned(at, kinds_.count, moves_[next]);
            // A line without any of the pieces in play turns for nothing.
            if (turned == at) continue;
            const int after = Left(turned);
            if (depth + after > bound) {
                next_ = std::min(next_, depth + after);
                continue;
            }
            path_.push_back(next);
            if (Deepen(turned, after, bound, last, next)) return true;
            path_.pop_back();
        }
        return false;
    }

    const KindsInPlay& kinds_;
    const std::vector<LineMove>& moves_;
    const Follows follows_;
    std::vector<int> path_;
    int next_ = 0;
};

// The positions a search has met, by their placements' indexes: open
// addressing, as the beam meets a hundred thousand of them in a hint.
class PositionSet {
public:
    bool Insert(const Indexes& indexes)
    {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        return Place(Key(indexes));
    }

private:
    // Each index is below 2^16; one more keeps every key from the empty slot's 0.
    static std::uint64_t Key(const Indexes& indexes)
    {
        return (std::uint64_t(indexes[0]) | std::uint64_t(indexes[1]) << 16 | std::uint64_t(indexes[2]) << 32) + 1;
    }

    bool Place(std::uint64_t key)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = (key * 0x9E3779B97F4A7C15u >> 20) & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] == key) return false;
            if (slots_[slot] == 0) {
                slots_[slot] = key;
                ++used_;
                return true;
            }
        }
    }

    void Grow()
    {
        std::vector<std::uint64_t> old(std::max<std::size_t>(1 << 17, 2 * slots_.size()));
        old.swap(slots_);
        used_ = 0;
        for (std::uint64_t key : old)
            if (key != 0) Place(key);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
};

// Breadth first, keeping at each depth only the positions that look nearest
// to the goal: bounded work, and a solution a few moves longer than the
// shortest where the estimate misjudges.
class BeamSearch {
public:
    explicit BeamSearch(const KindsInPlay& kinds) : kinds_(kinds), moves_(LineMoves()), follows_(AllFollows()) {}

    std::vector<int> Run(std::size_t width, int deepest)
    {
        const Indexes start = IndexesOf(kinds_.at, kinds_.count);
        nodes_.push_back({kinds_.at, -1, -1, kinds_.Of(start).score});
        seen_.Insert(start);
        std::vector<int> layer{0};
        for (int depth = 0; depth < deepest && !layer.empty(); ++depth) {
            std::vector<int> next;
            for (int index : layer) {
                const Node node = nodes_[index];
                for (int move = 0; move < MoveCount; ++move) {
                    if (!follows_[node.move + 1][move]) continue;
                    const Placements turned = Turned(node.at, kinds_.count, moves_[move]);
                    const Indexes indexes = IndexesOf(turned, kinds_.count);
                    if (!seen_.Insert(indexes)) continue;
                    const int score = kinds_.Of(indexes).score;
                    nodes_.push_back({turned, index, move, score});
                    if (score == 0) return PathTo(int(nodes_.size()) - 1);
                    next.push_back(int(nodes_.size()) - 1);
                }
            }
            if (next.size() > width) {
                std::nth_element(next.begin(), next.begin() + width, next.end(),
                                 [&](int a, int b) { return nodes_[a].score < nodes_[b].score; });
                next.resize(width);
            }
            layer = std::move(next);
        }
        return {};
    }

private:
    struct Node {
        Placements at;
        int parent;
        int move;
        int score;
    };

    std::vector<int> PathTo(int index) const
    {
        std::vector<int> path;
        for (; nodes_[index].parent >= 0; index = nodes_[index].parent) path.push_back(nodes_[index].move);
        std::reverse(path.begin(), path.end());
        return path;
    }

    const KindsInPlay& kinds_;
    const std::vector<LineMove>& moves_;
    const Follows follows_;
    std::vector<Node> nodes_;
    PositionSet seen_;
};

// A plan joined from two searches may pass a position twice, as when the
// shortest way from a later position begins by undoing the move before it:
// the moves between are left out.
void CutRoundTrips(std::vector<int>& plan, const KindsInPlay& kinds)
{
    std::vector<Placements> along{kinds.at};
    for (int move : plan) along.push_back(Turned(along.back(), kinds.count, LineMoves()[move]));
    for (std::size_t from = 0; from < plan.size(); ++from)
        for (std::size_t to = plan.size(); to > from; --to)
            if (along[to] == along[from]) {
                plan.erase(plan.begin() + from, plan.begin() + to);
                along.erase(along.begin() + from, along.begin() + to);
                break;
            }
}

std::vector<Placement> Key(const std::vector<std::vector<Cell>>& runs)
{
    std::vector<Placement> key;
    for (const std::vector<Cell>& run : runs) key.push_back(PlacementOfCells(run));
    return key;
}

} // namespace

SolutionSearch::SolutionSearch() = default;
SolutionSearch::~SolutionSearch() = default;

const KindDistances& SolutionSearch::Distances(const std::vector<std::vector<Cell>>& runs)
{
    auto& table = tables_[Key(runs)];
    if (!table) table = std::make_unique<KindDistances>(runs);
    return *table;
}

const RunDistances& SolutionSearch::DistancesToEach(const std::vector<std::vector<Cell>>& runs)
{
    auto& table = runTables_[Key(runs)];
    if (!table) table = std::make_unique<RunDistances>(runs);
    return *table;
}

std::size_t SolutionSearch::TableBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [key, table] : tables_) bytes += table->Bytes();
    for (const auto& [key, table] : runTables_) bytes += table->Bytes();
    return bytes;
}

KindsInPlay SolutionSearch::KindsOf(const Board& board, const Goal& goal)
{
    KindsInPlay kinds;
    const std::pair<bool, PieceKind> wanted[] = {
        {goal.triangles, PieceKind::Triangle}, {goal.rectangles, PieceKind::Rectangle}, {goal.circles, PieceKind::Circle}};
    std::array<std::vector<std::vector<Cell>>, 3> runs;
    for (const auto& [needed, kind] : wanted)
        if (needed) {
            runs[kinds.count] = GoalRuns(kind, goal.restriction);
            kinds.nearestTables[kinds.count] = &Distances(runs[kinds.count]);
            kinds.at[kinds.count++] = PlacementOf(board, kind);
        }
    if (kinds.count < 3) return kinds;
    std::array<std::vector<Placement>, 3>& cells = kinds.cells;
    for (int kind = 0; kind < 3; ++kind) {
        // The nearest runs are told by one bit each.
        if (runs[kind].size() > 32) throw std::logic_error("more goal runs than a search tells apart");
        kinds.runTables[kind] = &DistancesToEach(runs[kind]);
        cells[kind] = Key(runs[kind]);
    }
    return kinds;
}

std::vector<Move> SolutionSearch::Solve(const Board& board, const Goal& goal)
{
    const KindsInPlay kinds = KindsOf(board, goal);
    // A deal may come lined up already, but the goal is checked after a move
    // only: one that keeps every kind in its line, or else the shortest way
    // back from wherever a first move leads.
    if (kinds.Of(IndexesOf(kinds.at, kinds.count)).largest == 0) {
        std::vector<Move> shortest;
        for (const LineMove& move : LineMoves()) {
            Board turned = board;
            move.move.ApplyTo(turned);
            std::vector<Move> way{move.move};
            if (kinds.Of(IndexesOf(Turned(kinds.at, kinds.count, move), kinds.count)).largest > 0) {
                const std::vector<Move> back = Solve(turned, goal);
                way.insert(way.end(), back.begin(), back.end());
            }
            if (shortest.empty() || way.size() < shortest.size()) shortest = way;
            if (shortest.size() == 1) break;
        }
        return shortest;
    }
    if (kinds.count < 3) return AsMoves(*ShortestSearch(kinds).Run(kinds.at));
    std::vector<int> plan = BeamSearch(kinds).Run(BeamWidth, DeepestPlan);
    // Should the beam lose every way on, the exhaustive search still finds one.
    if (plan.empty()) return AsMoves(*ShortestSearch(kinds).Run(kinds.at));
    // The end of a plan is cheap to make shortest: from each of its positions
    // a few moves from the goal, the shortest way there replaces the rest.
    Placements at = kinds.at;
    for (std::size_t done = 0; done + 1 < plan.size(); ++done) {
        const int rest = int(plan.size() - done);
        if (rest - 1 <= ShortestTail) {
            if (auto shorter = ShortestSearch(kinds).Run(at, rest - 1)) {
                plan.resize(done);
                plan.insert(plan.end(), shorter->begin(), shorter->end());
                break;
            }
        }
        at = Turned(at, kinds.count, LineMoves()[plan[done]]);
    }
    CutRoundTrips(plan, kinds);
    return AsMoves(plan);
}
