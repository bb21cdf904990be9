#include "solution_search.h"

#include "line_moves.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <optional>

// The kinds in play, each with its placement and its distance table.
struct SolutionSearch::Kinds {
    int count = 0;
    std::array<Placement, 3> at{};
    std::array<const KindDistances*, 3> distances{};

    int Largest(const std::array<Placement, 3>& placements) const
    {
        int largest = 0;
        for (int kind = 0; kind < count; ++kind) largest = std::max(largest, distances[kind]->Of(placements[kind]));
        return largest;
    }
    int Sum(const std::array<Placement, 3>& placements) const
    {
        int sum = 0;
        for (int kind = 0; kind < count; ++kind) sum += distances[kind]->Of(placements[kind]);
        return sum;
    }
};

namespace {

using Placements = std::array<Placement, 3>;

Placements Turned(const Placements& placements, int count, const LineMove& move)
{
    Placements turned{};
    for (int kind = 0; kind < count; ++kind) turned[kind] = move.turn(placements[kind]);
    return turned;
}

constexpr int MoveCount = 16;

// With all three kinds: how many positions the beam keeps at each depth, how
// deep it looks, and how many moves from the goal a plan's end is made
// shortest. Chosen by the hint bench, for time against length.
constexpr std::size_t BeamWidth = 600;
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

// Iterative deepening on the largest of the kinds' distances, which no
// solution can beat: the first solution found is a shortest one.
class ShortestSearch {
public:
    ShortestSearch() : moves_(LineMoves()), follows_(AllFollows()) {}

    // Nothing when every solution needs more than most moves.
    template <typename Estimate>
    std::optional<std::vector<int>> Run(const Placements& start, int count, Estimate estimate, int most = 1 << 20)
    {
        const int left = estimate(start);
        for (int bound = left; bound <= most; bound = next_) {
            next_ = 1 << 30;
            path_.clear();
            if (Deepen(start, left, count, estimate, bound, -1, -1)) return path_;
        }
        return std::nullopt;
    }

private:
    template <typename Estimate>
    bool Deepen(const Placements& at, int left, int count, Estimate& estimate, int bound, int beforeLast, int last)
    {
        if (left == 0) return true;
        const int depth = int(path_.size()) + 1;
        for (int next = 0; next < MoveCount; ++next) {
            // Three turns of one line one way are two the other way.
            if (!follows_[last + 1][next] || (next == last && last == beforeLast)) continue;
            const Placements turned = Turned(at, count, moves_[next]);
            // A line without any of the pieces in play turns for nothing.
            if (turned == at) continue;
            const int after = estimate(turned);
            if (depth + after > bound) {
                next_ = std::min(next_, depth + after);
                continue;
            }
            path_.push_back(next);
            if (Deepen(turned, after, count, estimate, bound, last, next)) return true;
            path_.pop_back();
        }
        return false;
    }

    const std::vector<LineMove>& moves_;
    const Follows follows_;
    std::vector<int> path_;
    int next_ = 0;
};

// Breadth first, keeping at each depth only the positions that look nearest
// to the goal: bounded work, and a solution a few moves longer than the
// shortest where the estimate misjudges.
class BeamSearch {
public:
    BeamSearch() : moves_(LineMoves()), follows_(AllFollows()) {}

    template <typename Score, typename Key>
    std::vector<int> Run(const Placements& start, int count, Score score, Key key, std::size_t width, int deepest)
    {
        nodes_.push_back({start, -1, -1, score(start)});
        seen_.insert(key(start));
        std::vector<int> layer{0};
        for (int depth = 0; depth < deepest && !layer.empty(); ++depth) {
            std::vector<int> next;
            for (int index : layer) {
                const Node node = nodes_[index];
                for (int move = 0; move < MoveCount; ++move) {
                    if (!follows_[node.move + 1][move]) continue;
                    const Placements turned = Turned(node.at, count, moves_[move]);
                    if (!seen_.insert(key(turned)).second) continue;
                    const int turnedScore = score(turned);
                    nodes_.push_back({turned, index, move, turnedScore});
                    if (turnedScore == 0) return PathTo(int(nodes_.size()) - 1);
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

    const std::vector<LineMove>& moves_;
    const Follows follows_;
    std::vector<Node> nodes_;
    std::unordered_set<std::uint64_t> seen_;
};

} // namespace

SolutionSearch::SolutionSearch() = default;
SolutionSearch::~SolutionSearch() = default;

const KindDistances& SolutionSearch::Distances(PieceKind kind, Restriction restriction)
{
    auto& table = tables_[{kind, restriction}];
    if (!table) table = std::make_unique<KindDistances>(kind, kind == PieceKind::Circle ? 5 : 4, restriction);
    return *table;
}

std::size_t SolutionSearch::TableBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [key, table] : tables_) bytes += table->Bytes();
    return bytes;
}

SolutionSearch::Kinds SolutionSearch::KindsOf(const Board& board, const Goal& goal)
{
    Kinds kinds;
    const std::pair<bool, PieceKind> wanted[] = {
        {goal.triangles, PieceKind::Triangle}, {goal.rectangles, PieceKind::Rectangle}, {goal.circles, PieceKind::Circle}};
    for (const auto& [needed, kind] : wanted)
        if (needed) {
            kinds.at[kinds.count] = PlacementOf(board, kind);
            kinds.distances[kinds.count++] = &Distances(kind, goal.restriction);
        }
    return kinds;
}

std::vector<Move> SolutionSearch::Shortest(const Kinds& kinds)
{
    return AsMoves(*ShortestSearch().Run(kinds.at, kinds.count, [&](const Placements& at) { return kinds.Largest(at); }));
}

std::vector<Move> SolutionSearch::Solve(const Board& board, const Goal& goal)
{
    const Kinds kinds = KindsOf(board, goal);
    // A deal may come lined up already, but the goal is checked after a move
    // only: one that keeps every kind in its line, or else the shortest way
    // back from wherever a first move leads.
    if (kinds.Largest(kinds.at) == 0) {
        std::vector<Move> shortest;
        for (const LineMove& move : LineMoves()) {
            Board turned = board;
            move.move.ApplyTo(turned);
            std::vector<Move> way{move.move};
            if (kinds.Largest(Turned(kinds.at, kinds.count, move)) > 0) {
                const std::vector<Move> back = Solve(turned, goal);
                way.insert(way.end(), back.begin(), back.end());
            }
            if (shortest.empty() || way.size() < shortest.size()) shortest = way;
            if (shortest.size() == 1) break;
        }
        return shortest;
    }
    if (kinds.count < 3) return Shortest(kinds);
    auto key = [&](const Placements& at) {
        return std::uint64_t(PlacementIndex(at[0])) | std::uint64_t(PlacementIndex(at[1])) << 16 |
               std::uint64_t(PlacementIndex(at[2])) << 32;
    };
    // Kinds far from their lines weigh most; the largest breaks ties among
    // equal sums toward the position that no one kind holds back.
    auto score = [&](const Placements& at) { return kinds.Sum(at) + kinds.Largest(at); };
    std::vector<int> plan = BeamSearch().Run(kinds.at, kinds.count, score, key, BeamWidth, DeepestPlan);
    // Should the beam lose every way on, the exhaustive search still finds one.
    if (plan.empty()) return Shortest(kinds);
    // The end of a plan is cheap to make shortest: from each of its positions
    // a few moves from the goal, the shortest way there replaces the rest.
    Placements at = kinds.at;
    auto largest = [&](const Placements& p) { return kinds.Largest(p); };
    for (std::size_t done = 0; done + 1 < plan.size(); ++done) {
        const int rest = int(plan.size() - done);
        if (rest - 1 <= ShortestTail) {
            if (auto shorter = ShortestSearch().Run(at, kinds.count, largest, rest - 1)) {
                plan.resize(done);
                plan.insert(plan.end(), shorter->begin(), shorter->end());
                break;
            }
        }
        at = Turned(at, kinds.count, LineMoves()[plan[done]]);
    }
    return AsMoves(plan);
}
