// Game itself: its making, the click on a cell, the board as a test lays it
// and the hint; each other handler has the file of its own job.
#include "game.h"

#include <chrono>

std::uint32_t Game::SeedFromClock()
{
    return static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

Game::Game(GameView& view, Seeder seeder, std::span<const std::uint8_t> hintTables)
    : view_(view), seeder_(std::move(seeder)), hints_(hintTables)
{
}

// Only a border cell has a move. Its selection makes it even once a level
// has ended, when the board turns unseen; the click that follows checks the goal.
bool Game::feldSelectCell(Cell cell)
{
    const auto& move = BorderMove(cell);
    if (!move) return false;
    move->ApplyTo(board_);
    // For Undo, which takes back nothing once the level has ended; a start forgets them.
    played_.push_back(*move);
    return true;
}

void Game::CellClick(Cell cell)
{
    if (feldSelectCell(cell)) feldClick();
}

void Game::LayBoard(const Board& board)
{
    board_ = board;
    dealt_.board = board;
    played_.clear();
}

std::optional<Move> Game::Hint()
{
    if (!state_.LevelStarted() || state_.Finished) return std::nullopt;
    return hints_.Next(board_, LevelGoal());
}

Goal Game::LevelGoal() const
{
    return {state_.NeedTriangles, state_.NeedRectangles, state_.NeedCircles, state_.Restricted()};
}
