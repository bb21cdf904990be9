// Taking moves back, the same deal again, and a deal's code on the command
// line, in the real program on a real X display.
#include "arrow_cases.h"
#include "board_text.h"
#include "deal_code.h"
#include "e2e_support.h"
#include "real_window.h"

#include <sstream>

namespace {

using namespace e2e;

Occupancy OccupiedBy(const Board& board)
{
    Occupancy occupied{};
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row) occupied[column][row] = board.At({column, row}) != PieceKind::Empty;
    return occupied;
}

// Two arrows whose lines are neither full nor empty, so that each shows its move.
std::vector<const ArrowCase*> ArrowsThatShow(const Occupancy& occupied)
{
    std::vector<const ArrowCase*> found;
    for (const ArrowCase& arrow : arrowCases) {
        int inLine = 0;
        for (Cell cell : arrow.move.Cells()) inLine += occupied[cell.column][cell.row];
        if (inLine > 0 && inLine < 5) found.push_back(&arrow);
    }
    return found;
}

// The lines the game wrote of its own, beside what Qt may say.
std::vector<std::string> GameLines(const std::string& log)
{
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("kubrin:")) lines.push_back(line);
    return lines;
}

struct SameDeal : RealWindow {
    Occupancy Shows(const Occupancy& awaited)
    {
        return Occupied(ScreenOnce([&](const QImage& screen) { return Occupied(screen) == awaited; }));
    }
    void Key(const std::string& keys) { X({"xdotool", "windowfocus", "--sync", window, "key", keys}); }
};

TEST_F(SameDeal, CtrlZTakesBackTheMovesAndCtrlRPlaysTheDealAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ClickAt({560, 120});  // Start
    const Occupancy dealt = Occupied(ScreenOnce([&](const QImage& screen) { return Count(Occupied(screen)) == 4; }));
    ASSERT_EQ(Count(dealt), 4) << "level 1 deals four triangles";

    const std::vector<const ArrowCase*> arrows = ArrowsThatShow(dealt);
    ASSERT_FALSE(arrows.empty());
    ClickAt(arrows[0]->geometry.center());
    const Occupancy once = Rotated(dealt, arrows[0]->move);
    ASSERT_EQ(Shows(once), once) << "after a click on " << arrows[0]->name;
    const ArrowCase* second = ArrowsThatShow(once).front();
    ClickAt(second->geometry.center());
    const Occupancy twice = Rotated(once, second->move);
    ASSERT_EQ(Shows(twice), twice) << "after a click on " << second->name;

    Key("ctrl+z");
    EXPECT_EQ(Shows(once), once) << "the last move taken back";
    Key("ctrl+z");
    EXPECT_EQ(Shows(dealt), dealt) << "back to the deal";

    ClickAt(arrows[0]->geometry.center());
    ASSERT_EQ(Shows(once), once);
    Key("ctrl+r");
    EXPECT_EQ(Shows(dealt), dealt) << "the same deal again";
    Key("ctrl+z");
    Key("ctrl+r");  // nothing to take back: the window is still there to take the next key
    EXPECT_EQ(Shows(dealt), dealt);
    EXPECT_TRUE(game.Running());
}

// A code such as the page shows in its address: the first start deals it.
TEST_F(SameDeal, ADealsCodeOnTheCommandLineIsTheFirstStartsDeal)
{
    const Board board = BoardFromText({"O....", ".....", "O.O..", "...O.", "....O"});
    ASSERT_NO_FATAL_FAILURE(StartGame({}, {DealCode({3, board})}));
    ClickAt({560, 120});  // Start
    const Occupancy offered = OccupiedBy(board);
    EXPECT_EQ(Occupied(ScreenOnce([&](const QImage& screen) { return Occupied(screen) == offered; })), offered);
    EXPECT_TRUE(GameLines(Bytes(scratch / "game.log")).empty()) << "nothing said of a good code";
}

TEST_F(SameDeal, ADamagedCodeIsRefusedInOneLineAndTheGameStartsAsUsual)
{
    std::string code = DealCode({3, BoardFromText({"O....", ".....", "O.O..", "...O.", "....O"})});
    code[4] = code[4] == 'A' ? 'B' : 'A';
    ASSERT_NO_FATAL_FAILURE(StartGame({}, {code}));
    ClickAt({560, 120});  // Start
    EXPECT_EQ(Count(Occupied(ScreenOnce([&](const QImage& screen) { return Count(Occupied(screen)) == 4; }))), 4)
        << "level 1 as usual";
    const std::vector<std::string> said = GameLines(Bytes(scratch / "game.log"));
    ASSERT_EQ(said.size(), 1u) << Bytes(scratch / "game.log");
    EXPECT_TRUE(said[0].starts_with("kubrin: no deal in \"" + code + "\": the code's check character does not match"))
        << said[0];
}

} // namespace
