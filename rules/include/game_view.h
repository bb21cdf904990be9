#pragma once

#include "board.h"

// What the rules ask the window to show, in the words of what the player sees.
class GameView {
public:
    virtual ~GameView() = default;

    virtual void StartClock() = 0;
    virtual void ShowDirections(int index) = 0;
    virtual void ShowKindResults(bool circles, bool triangles, bool rectangles) = 0;
    virtual void HideCompletion() = 0;
    virtual void ShowCompletion(int level) = 0;
    virtual void ShowFinalCompletion() = 0;
    virtual void ShowLevelChoice(int level) = 0;
    virtual void ShowBoard(const Board& board) = 0;
    virtual void ShowRemaining(int seconds) = 0;
    virtual void ShowTimeUp() = 0;
};
