#pragma once

#include "board.h"
#include "goal.h"
#include "move.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class SolutionSearch;

// The hint's door as Game holds it, so that a front end that asks the
// search elsewhere (the web page, in its worker) need not carry it.
class HintSearch {
public:
    virtual ~HintSearch() = default;
    virtual std::optional<Move> Next(const Board& board, const Goal& goal) = 0;
    // A new level: the plan was for another.
    virtual void Forget() = 0;
    // The goal's tables, which take far longer than a hint to build, are
    // made ready from now on, aside, so that the first hint need not wait.
    virtual void Prepare(const Goal& goal) = 0;
};

// The next move of a short solution from the position on the board. The
// plan found is kept: asked again on the same board, its next move is given
// at once. Once the player has played moves of it, a search from there,
// nearer the goal, may shorten the rest; so hints followed one after
// another shorten the way by at least one move each and end at the goal.
// Any other position, as after a move of the player's own, is planned
// anew. The search, its tables and its buffers stay behind this.
class Hints : public HintSearch {
public:
    // The tables come from the image the build made, where one is given
    // (the program's own); else they are built, aside, as a level starts.
    explicit Hints(std::span<const std::uint8_t> tableImage = {});
    ~Hints() override;

    std::optional<Move> Next(const Board& board, const Goal& goal) override;
    void Forget() override { plan_.clear(); }
    void Prepare(const Goal& goal) override;

private:
    std::unique_ptr<SolutionSearch> search_;
    std::vector<Move> plan_;  // from start_
    Board start_;
};
