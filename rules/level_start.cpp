#include "game.h"

#include "level_table.h"

#include <random>
#include <string>
#include <utility>

void Game::StartClick()
{
    if (state_.Level == 0) state_.Level = FirstLevel;
    const std::optional<Deal> offered = std::exchange(offered_, std::nullopt);
    StartLevel(offered && offered->level == state_.Level ? &offered->board : nullptr);
}

void Game::RestartClick()
{
    if (!state_.LevelStarted()) return;
    // Won, the choice has moved on to the next level.
    if (state_.Level != dealt_.level) ChooseLevel(dealt_.level);
    const Board kept = dealt_.board;
    StartLevel(&kept);
}

std::optional<Deal> Game::Dealt() const
{
    if (!state_.LevelStarted()) return std::nullopt;
    return dealt_;
}

void Game::OfferDeal(const Deal& deal)
{
    offered_ = deal;
    ChooseLevel(deal.level);
}

void Game::StartLevel(const Board* kept)
{
    state_.Ticks = 0;
    state_.Finished = false;
    view_.StartClock();

    const LevelSettings& level = SettingsOf(state_.Level);
    state_.NeedTriangles = level.triangles;
    state_.NeedRectangles = level.rectangles;
    state_.NeedCircles = level.circles;
    state_.OnlyHorizontal = level.restriction == Restriction::OnlyHorizontal;
    state_.OnlyTopToBottom = level.restriction == Restriction::OnlyTopToBottom;
    state_.OnlyDiagonal = level.restriction == Restriction::OnlyDiagonal;
    view_.ShowDirections(static_cast<int>(level.restriction));
    state_.TimeLimit = level.minutes * 60;
    view_.ShowKindResults(false, false, false);
    view_.HideCompletion();

    board_.Clear();
    hints_.Forget();
    hints_.Prepare(LevelGoal());
    if (kept) {
        board_ = *kept;
    } else {
        random_.seed(seeder_());
        if (state_.NeedTriangles) DealAtRandom(PieceKind::Triangle, TrianglesDealt);
        if (state_.NeedRectangles) DealAtRandom(PieceKind::Rectangle, RectanglesDealt);
        if (state_.NeedCircles) DealAtRandom(PieceKind::Circle, CirclesDealt);
    }
    dealt_ = {state_.Level, board_};
    played_.clear();
    view_.ShowBoard(board_);
}

void Game::DealAtRandom(PieceKind kind, int count)
{
    std::uniform_int_distribution<int> coordinate(0, Board::Size - 1);
    for (int i = 0; i < count; ++i) {
        Cell cell{};
        do {
            cell.column = coordinate(random_);
            cell.row = coordinate(random_);
        } while (board_.At(cell) != PieceKind::Empty);
        board_.Put(cell, kind);
    }
}
