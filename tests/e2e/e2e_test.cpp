// The real program on a real X display (Xvfb), driven with xdotool at the
// window's designed coordinates and read back from screenshots, on a
// screen of ordinary density and on one of twice that (QT_SCALE_FACTOR=2),
// where every designed coordinate is twice as far from the window's corner.
#include "arrow_cases.h"
#include "e2e_support.h"
#include "move.h"
#include "real_window.h"


namespace {

using namespace e2e;

// The same play at every density.
class ScaledWindow : public RealWindow, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        scale = GetParam();
        RealWindow::SetUp();
    }
};

TEST_P(ScaledWindow, PlayerStartsALevelMovesALineAndOpensTheLink)
{
    ASSERT_NO_FATAL_FAILURE(StartGame({{"PATH", StandInsFirst()}}));
    const QImage before = Screen();
    EXPECT_EQ(Count(Occupied(before)), 0) << "no level runs before the first click";

    ClickAt({560, 120});  // Start
    const QImage started = ScreenOnce([&](const QImage& screen) { return Count(Occupied(screen)) == 4; });
    // Kept to be looked at: a level in play as the player sees it.
    started.save(QString::fromStdString((scratch / "level-in-play.png").string()));
    const Occupancy dealt = Occupied(started);
    ASSERT_EQ(Count(dealt), 4) << "level 1 deals four triangles";
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            if (dealt[column][row]) {
                // a point on the pyramid's lit face
                const QColor piece = At(started, {CellX[column] + 22, CellY[row] + 38});
                EXPECT_TRUE(piece.green() > 150 && piece.blue() > 130 && piece.red() < 160)
                    << "turquoise pyramid at " << column << "," << row << ": " << piece.name().toStdString();
            }

    const ArrowCase* arrow = ArrowWhoseRotationShows(dealt);
    ASSERT_NE(arrow, nullptr);
    ClickAt(arrow->geometry.center());
    const Occupancy rotated = Rotated(dealt, arrow->move);
    EXPECT_EQ(BoardOnce([&](const Occupancy& shown) { return shown == rotated; }), rotated)
        << "after a click on " << arrow->name;

    const QRect timeLabel(QPoint(464, 160) * scale, QSize(240, 44) * scale);
    const QImage timeAtStart = started.copy(timeLabel);
    EXPECT_TRUE(WaitFor([&] { return Screen().copy(timeLabel) != timeAtStart; }, 2s)) << "the clock runs";

    ClickAt({680, 445});  // the link
    const std::string opened = Opened();
    EXPECT_NE(opened.find("kubrin.html"), std::string::npos) << opened;
}

TEST_F(RealWindow, LevelTypedAfterBackspaceIsTheOneDealt)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ClickAt({588, 77});  // into the level box, behind its "1"
    X({"xdotool", "key", "BackSpace", "3"});  // taken in turn with the clicks, before the next
    ClickAt({560, 120});           // Start
    const QImage started = ScreenOnce([&](const QImage& screen) { return Count(Occupied(screen)) == 5; });
    const Occupancy dealt = Occupied(started);
    ASSERT_EQ(Count(dealt), 5) << "level 3 deals five circles";
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            if (dealt[column][row]) {
                const QColor piece = started.pixelColor(CellX[column] + 30, CellY[row] + 30);
                EXPECT_TRUE(piece.red() > 180 && piece.blue() < 120)
                    << "orange ball at " << column << "," << row << ": " << piece.name().toStdString();
            }
}

TEST_F(RealWindow, LinkWithoutXdgOpenSaysSoInAnErrorBox)
{
    const fs::path empty = scratch / "no-programs";
    fs::create_directories(empty);
    ASSERT_NO_FATAL_FAILURE(StartGame({{"PATH", empty.string()}}));
    ClickAt({680, 445});  // the link
    EXPECT_TRUE(WaitFor([&] { return ErrorBoxShows(); }, 5s)) << "an error box over the window";
}

// A launcher that starts and then fails, as xdg-open does on a desktop
// without a browser, for the link and for F1; one that succeeds brings no box.
TEST_F(RealWindow, LauncherThatFailsGivesAnErrorBoxAndOneThatSucceedsNone)
{
    const auto link = [this] { ClickAt({680, 445}); };
    const auto f1 = [this] { X({"xdotool", "windowfocus", "--sync", window, "key", "F1"}); };
    for (int status : {0, 3, 4}) {
        SCOPED_TRACE("exit status " + std::to_string(status));
        fs::remove(scratch / "opened");
        ASSERT_NO_FATAL_FAILURE(StartGame({{"PATH", StandInsFirst(status)}}));
        if (status == 0) {
            // A box would come as the game takes the launcher's exit, and,
            // modal, would keep the next key or click from the window.
            link();
            ASSERT_TRUE(LauncherEnded(1));
            f1();
            EXPECT_NE(Lines("opened", 2)[1].find("kubrin.html"), std::string::npos)
                << "F1 reached the window after the link's launcher: no box came";
            ASSERT_TRUE(LauncherEnded(2));
            ClickAt({560, 120});  // Start
            EXPECT_EQ(Count(BoardOnce([](const Occupancy& shown) { return Count(shown) == 4; })), 4)
                << "Start Level reached the window after F1's launcher: no box came";
            EXPECT_FALSE(ErrorBoxShows());
        } else {
            link();
            EXPECT_TRUE(WaitFor([&] { return ErrorBoxShows(); }, 5s)) << "an error box for the link";
            // Escape, which the window itself ignores, until the box has taken it.
            ASSERT_TRUE(WaitFor([&] {
                X({"xdotool", "search", "--onlyvisible", "--name", "^Kubrin$", "windowfocus", "--sync", "key", "Escape"});
                return !ErrorBoxShows();
            }, 5s)) << "the box closed";
            f1();
            EXPECT_TRUE(WaitFor([&] { return ErrorBoxShows(); }, 5s)) << "an error box for F1";
        }
        for (const std::string& opened : Lines("opened", 2))
            EXPECT_NE(opened.find("kubrin.html"), std::string::npos) << "the launcher was handed the page";
        game.End();
        ASSERT_TRUE(WaitFor([&] { return display.Window({"--name", "^Kubrin"}).empty(); }, 5s));
    }
}

// A held H repeats about thirty times a second; here it comes faster still,
// as a burst of presses the window must work through. Each press on the
// board of the last hint is answered from the plan kept, so the clock goes
// on ticking and the move played after them shows at once; a search at
// each press would keep the window busy for seconds.
TEST_F(RealWindow, HeldHintKeyLeavesTheClockTickingAndTheNextMoveAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartGame());
    X({"xdotool", "windowfocus", "--sync", window});
    // From Start into the level box for level 12, its first hint the dearest, and back to start it.
    X({"xdotool", "key", "--delay", "60", "shift+Tab", "ctrl+a", "1", "2", "Tab", "space"});
    ASSERT_EQ(Count(BoardOnce([](const Occupancy& shown) { return Count(shown) == 13; })), 13)
        << "level 12 deals thirteen pieces";

    const QRect timeLabel(QPoint(464, 160), QSize(240, 44));
    // The pieces' pictures, not only which cells hold one: the hint may turn a full line.
    const QRect board(QPoint(CellX[0], CellY[0]), QPoint(CellX[4] + 61, CellY[4] + 61));
    const auto since = [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    };
    QImage screen = Screen(), shownTime = screen.copy(timeLabel);
    // A tick a second, seen through screenshots that take a while each, the
    // longer the busier the machine: a change is seen up to one gap between
    // screenshots late, so that gap is taken off what the clock stood still.
    auto lastTick = since(), longestStill = 0ms, lastShot = since(), longestGap = 0ms;
    const auto watch = [&] {
        screen = Screen();
        longestGap = std::max(longestGap, since() - lastShot);
        lastShot = since();
        const QImage now = screen.copy(timeLabel);
        if (now == shownTime) return;
        longestStill = std::max(longestStill, since() - lastTick);
        lastTick = since();
        shownTime = now;
    };
    // The level's first hint is a search; the presses after it ask again.
    const QRect arrows(QPoint(0, 0), QSize(440, 462));
    const QImage unhinted = screen.copy(arrows);
    X({"xdotool", "key", "h"});
    ASSERT_TRUE(WaitFor([&] { return watch(), screen.copy(arrows) != unhinted; }, 10s)) << "the first hint showed";
    // The clock is watched through the presses that ask again.
    lastTick = lastShot = since();
    longestStill = longestGap = 0ms;
    // Watched while they are pressed, not only after: the screenshots then
    // stand between a tick and its sight, not the presses.
    const Process presses =
        Process::Start({"xdotool", "key", "--delay", "0", "--repeat", "500", "h"}, display.Variables() + session);
    while (presses.Running()) watch();
    const auto released = since();

    // The focus is on the hint's arrow: Return plays it.
    const QImage before = screen.copy(board);
    X({"xdotool", "key", "Return"});
    EXPECT_TRUE(WaitFor([&] { return watch(), screen.copy(board) != before; }, 1500ms))
        << "the move showed only after the presses' backlog";

    while (since() < released + 3s) watch();
    longestStill = std::max(longestStill, since() - lastTick);
    EXPECT_LT(longestStill - longestGap, 2500ms)
        << "the clock stood still at least that long while H was held (seen still " << longestStill.count()
        << " ms, screenshots up to " << longestGap.count() << " ms apart)";
}

INSTANTIATE_TEST_SUITE_P(Densities, ScaledWindow, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param) + "x"; });

} // namespace
