#pragma once

#include "game_view.h"

#include <string>
#include <utility>
#include <vector>

// Writes down every view operation with its arguments, in order.
class RecordingView : public GameView {
public:
    std::vector<std::string> calls;
    Board shownBoard;

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    void StartClock() override { calls.push_back("StartClock"); }
    void ShowDirections(int index) override { Add("ShowDirections", {index}); }
    void ShowKindResults(bool circles, bool triangles, bool rectangles) override
    {
        Add("ShowKindResults", {circles, triangles, rectangles});
    }
    void HideCompletion() override { calls.push_back("HideCompletion"); }
    void ShowCompletion(int level) override { Add("ShowCompletion", {level}); }
    void ShowFinalCompletion() override { calls.push_back("ShowFinalCompletion"); }
    void ShowLevelChoice(int level) override { Add("ShowLevelChoice", {level}); }
    void ShowBoard(const Board& board) override
    {
        shownBoard = board;
        calls.push_back("ShowBoard");
    }
    void ShowRemaining(int seconds) override { Add("ShowRemaining", {seconds}); }
    void ShowTimeUp() override { calls.push_back("ShowTimeUp"); }

private:
    void Add(const std::string& name, std::initializer_list<int> arguments)
    {
        std::string call = name + "(";
        for (int argument : arguments)
            call += (call.back() == '(' ? "" : ",") + std::to_string(argument);
        calls.push_back(call + ")");
    }
};
