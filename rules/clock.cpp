#include "game.h"

void Game::Timer1Timer()
{
    if (state_.Finished || !state_.LevelStarted()) return;
    ++state_.Ticks;
    view_.ShowRemaining(state_.TimeLimit - state_.Ticks);
    if (state_.Ticks >= state_.TimeLimit) {
        state_.Finished = true;
        view_.ShowTimeUp();
    }
}
