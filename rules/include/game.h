#pragma once

#include "board.h"
#include "deal_code.h"
#include "game_state.h"
#include "game_view.h"
#include "goal.h"
#include "hints.h"
#include "move.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

// Owns the position and the game's variables, and carries out what the
// window's handlers forward to it; everything shown goes through the view.
class Game {
public:
    using Seeder = std::function<std::uint32_t()>;

    static std::uint32_t SeedFromClock();

    // Tests hand in a fixed seeder to get a reproducible deal. The hint's
    // tables are read from the image where one is given.
    explicit Game(GameView& view, Seeder seeder = SeedFromClock, std::span<const std::uint8_t> hintTables = {});

    void levelwahlChange(std::string_view choiceText);
    void StartClick();
    // Whether the cell may be selected: only a border cell, whose move it makes.
    bool feldSelectCell(Cell cell);
    void feldClick();
    // A click on a cell or on the arrow that points to it, as every front end
    // forwards it: a border cell's move, then the goal check; an inner cell
    // does nothing.
    void CellClick(Cell cell);
    void Timer1Timer();

    // The next move of a short solution while a level runs; it makes no move
    // and changes nothing the game shows.
    std::optional<Move> Hint();

    // Takes back the last move of the level in play, one at a time back to
    // the deal, as the opposite move followed by the goal check; nothing once
    // the level has ended. Gives the move taken back.
    std::optional<Move> Undo();
    // The level last started, or just won or lost, again with its deal and
    // the clock as a start sets it; nothing before the first start.
    void RestartClick();
    // The level last started and its deal; nothing before the first start.
    std::optional<Deal> Dealt() const;
    // The deal's level is chosen, and the next start deals its board if it
    // still plays that level; later starts deal anew.
    void OfferDeal(const Deal& deal);

    const GameState& State() const { return state_; }
    const Board& GameBoard() const { return board_; }

    // Tests lay a position of their own in place of the deal.
    void LayBoard(const Board& board);

private:
    Goal LevelGoal() const;
    // kept: the board to play; none for a deal at random.
    void StartLevel(const Board* kept);
    void DealAtRandom(PieceKind kind, int count);
    void CompleteLevel();
    void ChooseLevel(int level);

    GameView& view_;
    Seeder seeder_;
    std::mt19937 random_;
    GameState state_;
    Board board_;
    Hints hints_;
    Deal dealt_;                 // of the level last started
    std::vector<Move> played_;   // since then, while it ran
    std::optional<Deal> offered_;
};
