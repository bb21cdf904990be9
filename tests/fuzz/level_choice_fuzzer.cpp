// Feeds arbitrary texts to the level choice, as a player typing into it
// could, and checks that the game always ends up on a real level with a
// choice that is not empty and reads back as that level.
#include "game.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Stands in for the combo box: it holds what was typed until the rules
// write a level into it.
class ChoiceView : public GameView {
public:
    std::string choice;

    void StartClock() override {}
    void ShowDirections(int) override {}
    void ShowKindResults(bool, bool, bool) override {}
    void HideCompletion() override {}
    void ShowCompletion(int) override {}
    void ShowFinalCompletion() override {}
    void ShowLevelChoice(int level) override { choice = std::to_string(level); }
    void ShowBoard(const Board&) override {}
    void ShowRemaining(int) override {}
    void ShowTimeUp() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ChoiceView view;
    Game game(view, [] { return 0u; });
    view.choice.assign(reinterpret_cast<const char*>(data), size);
    game.levelwahlChange(view.choice);

    const int level = game.State().Level;
    if (level < 1 || level > 12 || view.choice.empty()) std::abort();
    const std::string shown = view.choice;
    game.levelwahlChange(shown);
    if (game.State().Level != level || view.choice != shown) std::abort();

    game.StartClick();
    if (game.State().TimeLimit <= 0) std::abort();
    return 0;
}
