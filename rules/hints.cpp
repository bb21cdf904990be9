#include "hints.h"

#include "search/solution_search.h"

Hints::Hints(std::span<const std::uint8_t> tableImage) : search_(std::make_unique<SolutionSearch>(tableImage)) {}
Hints::~Hints() = default;

void Hints::Prepare(const Goal& goal) { search_->Prepare(goal); }

std::optional<Move> Hints::Next(const Board& board, const Goal& goal)
{
    // The player may have played the plan's moves, as many as were asked
    // or more; the plan goes on from where the board now stands on it.
    std::optional<std::size_t> step;
    Board along = start_;
    for (std::size_t done = 0; done < plan_.size(); plan_[done++].ApplyTo(along))
        if (along == board) step = done;
    if (!step) {
        plan_ = search_->Solve(board, goal);
        start_ = board;
        step = 0;
    } else if (*step > 0) {
        // Moves of the plan played: a search from here, nearer the goal,
        // may find a shorter way on. Either way the plan now starts here,
        // so that asking again searches no more.
        std::vector<Move> fromHere = search_->Solve(board, goal);
        if (fromHere.size() < plan_.size() - *step)
            plan_ = std::move(fromHere);
        else
            plan_.erase(plan_.begin(), plan_.begin() + std::ptrdiff_t(*step));
        start_ = board;
        step = 0;
    }
    if (*step == plan_.size()) return std::nullopt;
    return plan_[*step];
}
