#pragma once

#include "game_view.h"

// A view that shows nothing, for driving the rules where the display does
// not matter; override what you want to watch.
class QuietView : public GameView {
public:
    void StartClock() override {}
    void ShowDirections(int) override {}
    void ShowKindResults(bool, bool, bool) override {}
    void HideCompletion() override {}
    void ShowCompletion(int) override {}
    void ShowFinalCompletion() override {}
    void ShowLevelChoice(int) override {}
    void ShowBoard(const Board&) override {}
    void ShowRemaining(int) override {}
    void ShowTimeUp() override {}
};
