// Feeds arbitrary texts to the level choice, as a player typing into it
// could, and checks that the game always ends up on a real level with a
// choice that is not empty and reads back as that level.
#include "game.h"
#include "quiet_view.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Stands in for the combo box: it holds what was typed until the rules
// write a level into it.
class ChoiceView : public QuietView {
public:
    std::string choice;

    void ShowLevelChoice(int level) override { choice = std::to_string(level); }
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
