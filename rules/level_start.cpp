#include "game.h"

#include "level_table.h"

#include <random>

void Game::StartClick()
{
    state_.Ticks = 0;
    state_.Finished = false;
    view_.StartClock();
    if (state_.Level == 0) state_.Level = FirstLevel;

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
    if (hints_) {
        hints_->Forget();
        hints_->Prepare(LevelGoal());
    }
    random_.seed(seeder_());
    if (state_.NeedTriangles) Deal(PieceKind::Triangle, 4);
    if (state_.NeedRectangles) Deal(PieceKind::Rectangle, 4);
    if (state_.NeedCircles) Deal(PieceKind::Circle, 5);
    view_.ShowBoard(board_);
}

void Game::Deal(PieceKind kind, int count)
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
