#pragma once

#include "board.h"
#include "game_state.h"
#include "game_view.h"
#include "goal.h"
#include "hints.h"
#include "move.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string_view>

// Owns the position and the game's variables, and carries out what the
// window's handlers forward to it; everything shown goes through the view.
class Game {
public:
    using Seeder = std::function<std::uint32_t()>;

    static std::uint32_t SeedFromClock();

    // Tests hand in a fixed seeder to get a reproducible deal. The hint's
    // tables are read from the image where one is given.
    explicit Game(GameView& view, Seeder seeder = SeedFromClock, std::span<const std::uint8_t> hintTables = {});
    // For a front end that asks the hint's search elsewhere, by HintGoal:
    // this game gives no hint itself and carries no search.
    struct NoHintSearch {};
    Game(GameView& view, Seeder seeder, NoHintSearch);

    void levelwahlChange(std::string_view choiceText);
    void StartClick();
    // Whether the cell may be selected: only a border cell, whose move it makes.
    bool feldSelectCell(Cell cell);
    void feldClick();
    void Timer1Timer();

    // The next move of a short solution while a level runs; it makes no move
    // and changes nothing the game shows.
    std::optional<Move> Hint();
    // The goal that hint works toward on the board, while a level runs: for
    // a front end that asks the hint's search elsewhere, as the web page's
    // worker.
    std::optional<Goal> HintGoal() const;

    const GameState& State() const { return state_; }
    const Board& GameBoard() const { return board_; }

    // Tests lay a position of their own in place of the deal.
    void LayBoard(const Board& board);

private:
    Goal LevelGoal() const;
    void Deal(PieceKind kind, int count);
    void CompleteLevel();

    GameView& view_;
    Seeder seeder_;
    std::mt19937 random_;
    GameState state_;
    Board board_;
    std::unique_ptr<HintSearch> hints_;  // none for a game made with NoHintSearch
};
