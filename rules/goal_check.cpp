#include "game.h"

#include "lined_up.h"

#include <string>

void Game::feldClick()
{
    // Before the first start every kind would count as done on the empty
    // board and "complete" a level 0, so nothing is checked until then.
    if (state_.Finished || !state_.LevelStarted()) return;

    LinedUp found = FindLinedUp(board_, state_.Restricted());
    view_.ShowKindResults(found.circles, found.triangles, found.rectangles);
    found.triangles |= !state_.NeedTriangles;
    found.rectangles |= !state_.NeedRectangles;
    found.circles |= !state_.NeedCircles;
    view_.ShowBoard(board_);

    if (found.circles && found.triangles && found.rectangles)
        CompleteLevel();
    else
        view_.HideCompletion();
}

void Game::CompleteLevel()
{
    view_.ShowCompletion(state_.Level);
    state_.Finished = true;
    if (++state_.Level > LastLevel) {
        view_.ShowFinalCompletion();
        state_.Level = LastLevel;
    }
    ChooseLevel(state_.Level);
}

void Game::ChooseLevel(int level)
{
    view_.ShowLevelChoice(level);
    // The choice now reads the level; running its handler keeps the two in step.
    levelwahlChange(std::to_string(level));
}
