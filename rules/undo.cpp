#include "game.h"

// A move taken back is its line rotated the other way, checked as any move
// is: the board and the "OK" labels show the position as it was.
std::optional<Move> Game::Undo()
{
    if (!state_.LevelStarted() || state_.Finished || played_.empty()) return std::nullopt;
    const Move last = played_.back();
    played_.pop_back();
    last.Opposite().ApplyTo(board_);
    feldClick();
    return last;
}
