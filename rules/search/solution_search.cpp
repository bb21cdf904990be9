#include "solution_search.h"

#include "kinds_in_play.h"

#include <limits>

namespace {

// With all three kinds: how many positions the beam keeps at each depth, how
// deep it looks, how many moves from the goal a plan's end is made shortest,
// and the positions that may take. Chosen by the hint bench, for time
// against length.
constexpr std::size_t BeamWidth = 330;
constexpr int DeepestPlan = 40;
constexpr int ShortestTail = 6;
constexpr long TailBudget = 20'000;
// Should the beam lose every way on, a shortest search may still find one
// within as many positions as a beam meets; past them there is no hint
// rather than a window that stops.
constexpr long FallbackBudget = 50'000;
// With one or two kinds the shortest search is exact, and cheap.
constexpr long Unbounded = std::numeric_limits<long>::max();

std::vector<Move> AsMoves(const std::vector<int>& indexes)
{
    std::vector<Move> moves;
    for (int index : indexes) moves.push_back(LineMoves()[index].move);
    return moves;
}

// A level of three kinds that counts columns only is one that counts rows
// only on the board turned over its diagonal, which turns each move into
// another: one set of tables serves both.
bool SearchedTransposed(const Goal& goal)
{
    return goal.restriction == Restriction::OnlyTopToBottom && goal.triangles && goal.rectangles && goal.circles;
}

Goal Transposed(Goal goal)
{
    goal.restriction = Restriction::OnlyHorizontal;
    return goal;
}

Board Transposed(const Board& board)
{
    Board transposed;
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row) transposed.Put({row, column}, board.At({column, row}));
    return transposed;
}

// A move's first cell is the border cell that makes it.
Move Transposed(const Move& move) { return *BorderMove({move.Cells().front().row, move.Cells().front().column}); }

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
                plan.erase(plan.begin() + std::ptrdiff_t(from), plan.begin() + std::ptrdiff_t(to));
                along.erase(along.begin() + std::ptrdiff_t(from), along.begin() + std::ptrdiff_t(to));
                break;
            }
}

} // namespace

SolutionSearch::SolutionSearch(std::span<const std::uint8_t> tableImage, Aside::Launch launch)
    : tables_(tableImage, launch)
{
}
SolutionSearch::~SolutionSearch() = default;

void SolutionSearch::Prepare(const Goal& goal) { tables_.Ask(SearchedTransposed(goal) ? Transposed(goal) : goal); }

std::vector<Move> SolutionSearch::Solve(const Board& board, const Goal& goal)
{
    if (SearchedTransposed(goal)) {
        std::vector<Move> moves = Solve(Transposed(board), Transposed(goal));
        for (Move& move : moves) move = Transposed(move);
        return moves;
    }
    const KindsInPlay kinds = tables_.KindsOf(board, goal);
    // A deal may come lined up already, but the goal is checked after a move
    // only: one that keeps every kind in its line, or else the shortest way
    // back from wherever a first move leads.
    if (kinds.Of(kinds.at).lowerBound == 0) {
        std::vector<Move> shortest;
        for (const LineMove& move : LineMoves()) {
            Board turned = board;
            move.move.ApplyTo(turned);
            std::vector<Move> way{move.move};
            if (kinds.Of(Turned(kinds.at, kinds.count, move)).lowerBound > 0) {
                const std::vector<Move> back = Solve(turned, goal);
                way.insert(way.end(), back.begin(), back.end());
            }
            if (shortest.empty() || way.size() < shortest.size()) shortest = way;
            if (shortest.size() == 1) break;
        }
        return shortest;
    }
    if (kinds.count == 3) return AsMoves(NearShortest(kinds));
    shortest_.Run(kinds, kinds.at, DeepestPlan, Unbounded);
    return AsMoves(shortest_.Path());
}

std::vector<int> SolutionSearch::NearShortest(const KindsInPlay& kinds)
{
    std::vector<int> plan = beam_.Run(kinds, BeamWidth, DeepestPlan);
    if (plan.empty()) {
        if (shortest_.Run(kinds, kinds.at, DeepestPlan, FallbackBudget) != ShortestSearch::Outcome::Found) return {};
        return shortest_.Path();
    }
    ShortenEnd(plan, kinds);
    CutRoundTrips(plan, kinds);
    return plan;
}

// The end of a plan is cheap to make shortest: from its first position a
// few moves from the goal, the shortest way there replaces the rest. Where
// that takes too long to tell, the next position is tried.
void SolutionSearch::ShortenEnd(std::vector<int>& plan, const KindsInPlay& kinds)
{
    Placements at = kinds.at;
    for (std::size_t done = 0; done + 1 < plan.size(); ++done) {
        const int rest = int(plan.size() - done);
        if (rest - 1 <= ShortestTail) {
            switch (shortest_.Run(kinds, at, rest - 1, TailBudget)) {
            case ShortestSearch::Outcome::Found:
                plan.resize(done);
                plan.insert(plan.end(), shortest_.Path().begin(), shortest_.Path().end());
                return;
            // The rest is shortest, and so is every end of it.
            case ShortestSearch::Outcome::NoneThatShort: return;
            case ShortestSearch::Outcome::OutOfBudget: break;
            }
        }
        at = Turned(at, kinds.count, LineMoves()[plan[done]]);
    }
}
