// The real program as a screen reader and a keyboard-only player meet it: on
// Xvfb, with a private D-Bus session and the AT-SPI bus, read through Debian's
// python3-pyatspi (atspi_probe.py) and driven with xdotool keys alone.
#include "arrow_cases.h"
#include "e2e_support.h"
#include "file_bytes.h"
#include "lined_up.h"
#include "move.h"

#include <QImage>
#include <QtGlobal>
#include <QKeySequence>
#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace e2e;

// The arrows in the keyboard's ring, clockwise from the top left.
const std::array<const ArrowCase*, 16> ring = ArrowRing();

// A key as xdotool names it.
std::string KeyName(Qt::Key key) { return QKeySequence(key).toString().toStdString(); }

// One accessible object: its role, name and whether it shows.
struct Seen {
    std::string role, name;
    bool showing;
};

// The ring places of the shortest play that lines up level 1's triangles.
std::optional<std::vector<int>> Solve(const Occupancy& dealt, std::size_t depth)
{
    std::deque<std::pair<Occupancy, std::vector<int>>> open{{dealt, {}}};
    while (!open.empty()) {
        auto [occupied, moves] = open.front();
        open.pop_front();
        Board board;
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                if (occupied[column][row]) board.Put({column, row}, PieceKind::Triangle);
        if (FindLinedUp(board, Restriction::None).triangles) return moves;
        if (moves.size() == depth) continue;
        for (int place = 0; place < 16; ++place) {
            auto more = moves;
            more.push_back(place);
            open.emplace_back(Rotated(occupied, ring[place]->move), more);
        }
    }
    return std::nullopt;
}

class AssistedWindow : public ::testing::Test {
protected:
    fs::path scratch;
    std::string environment;  // the display, the session bus and a runtime folder of the test's own
    std::vector<Started> helpers;  // Xvfb, the session bus, the AT-SPI bus launcher
    Started game;
    QPoint origin;

    void SetUp() override
    {
        // A folder of each test's own, as CTest may run them side by side.
        scratch = fs::path(KUBRIN_TEST_DIR) / "assistive" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(scratch);
        fs::create_directories(scratch / "runtime");
        fs::permissions(scratch / "runtime", fs::perms::owner_all, fs::perm_options::replace);

        // Xvfb chooses a free display and writes its number once it listens.
        const fs::path displayFile = scratch / "display";
        helpers.push_back(Spawn("Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>" + displayFile.string()));
        std::string display;
        ASSERT_TRUE(WaitFor([&] { return bool(std::getline(std::ifstream(displayFile) >> std::ws, display)); }, 20s))
            << "Xvfb did not start";

        std::istringstream bus(Output("dbus-daemon --session --fork --print-address=1 --print-pid=1"));
        std::string address, pid;
        ASSERT_TRUE(std::getline(bus, address) && std::getline(bus, pid)) << "no D-Bus session";
        helpers.emplace_back(std::stoi(pid));
        environment = "DISPLAY=:" + display + " DBUS_SESSION_BUS_ADDRESS='" + address +
                      "' XDG_RUNTIME_DIR=" + (scratch / "runtime").string();
        helpers.push_back(Spawn("env " + environment + " /usr/libexec/at-spi-bus-launcher --launch-immediately"));
        // The game asks the session bus where the AT-SPI bus is; the launcher must answer first.
        ASSERT_TRUE(WaitFor([&] {
            return X("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress")
                       .find("unix:") != std::string::npos;
        }, 20s)) << "no AT-SPI bus";

        const fs::path log = scratch / "game.log";
        game = Started(std::stoi(Output("exec env -u LANGUAGE -u QT_QPA_PLATFORM " + environment +
                                " QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 " KUBRIN_PROGRAM " >" + log.string() +
                                " 2>&1 & echo $!")));
        std::string window;
        ASSERT_TRUE(WaitFor([&] { return !(window = X("xdotool search --onlyvisible --name '^Kubrin'")).empty(); }, 30s))
            << "no game window; the game wrote: " << std::ifstream(log).rdbuf();
        window = window.substr(0, window.find('\n'));
        const std::string geometry = X("xdotool getwindowgeometry " + window);
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(geometry.c_str() + geometry.find("Position:"), "Position: %d,%d", &x, &y), 2) << geometry;
        origin = {x, y};
        X("xdotool windowfocus --sync " + window);
        // Painted: the middle cell, empty before any start, shows its tile.
        ASSERT_TRUE(WaitFor([&] { return !Occupied(Screen())[2][2]; }, 10s)) << "the window painted";
        // Registered with the bus, which a busy registry may take a while over:
        // a listener that comes meanwhile is not answered in time.
        ASSERT_TRUE(WaitFor([&] { return CountOf(Tree(), "push button", "Start Level") == 1; }, 60s))
            << "the window's controls on the AT-SPI bus" << GameSays();
    }

    void TearDown() override
    {
        game.Terminate();
        for (auto helper = helpers.rbegin(); helper != helpers.rend(); ++helper) helper->Terminate();
    }

    // For a failure's message: whether the game still runs, what it wrote,
    // and what the probe said on its last try.
    std::string GameSays()
    {
        std::ifstream log(scratch / "game.log");
        std::ostringstream said;
        said << (Ended(game) ? "; the game had ended" : "; the game runs") << "; it wrote:\n"
             << std::string(std::istreambuf_iterator<char>(log), {}) << "\nthe probe said:\n"
             << Output("env " + environment + " timeout 30 /usr/bin/python3 " KUBRIN_ATSPI_PROBE " tree " +
                       std::to_string(game) + " 2>&1 >/dev/null");
        return said.str();
    }

    std::string X(const std::string& command) { return Output("env " + environment + " " + command + " 2>/dev/null"); }

    std::string Probe(const std::string& arguments)
    {
        return X("timeout 30 /usr/bin/python3 " KUBRIN_ATSPI_PROBE " " + arguments);
    }

    // A walk may meet an object the program has just dropped, and fail
    // part-way: walked again until a walk is whole.
    std::vector<Seen> Tree()
    {
        const std::string whole = "walked whole";
        std::string walked;
        WaitFor([&] {
            walked = Probe("tree " + std::to_string(game) + " 2>/dev/null && echo " + whole);
            return walked.ends_with(whole + "\n");
        }, 10s);
        std::vector<Seen> seen;
        std::istringstream lines(walked);
        for (std::string line; std::getline(lines, line);) {
            const auto tab = line.find('\t'), lastTab = line.rfind('\t');
            if (tab == std::string::npos || tab == lastTab) continue;
            seen.push_back({line.substr(0, tab), line.substr(tab + 1, lastTab - tab - 1), line.substr(lastTab + 1) == "1"});
        }
        return seen;
    }

    static int CountOf(const std::vector<Seen>& tree, const std::string& role, const std::string& name)
    {
        int count = 0;
        for (const Seen& seen : tree) count += seen.role == role && seen.name == name;
        return count;
    }

    // Taken by the window in turn with what follows; wait on what they show.
    void Keys(const std::string& keys) { X("xdotool key --delay 60 " + keys); }

    // Starts the listener; what it heard is read back by Heard.
    Started Listen(const fs::path& heard)
    {
        Started listener(std::stoi(Output("exec env " + environment + " timeout 120 /usr/bin/python3 " KUBRIN_ATSPI_PROBE
                                              " listen " + std::to_string(game) + " 120 >" + heard.string() +
                                              " 2>&1 & echo $!")));
        std::string first;
        EXPECT_TRUE(WaitFor([&] { return std::getline(std::ifstream(heard), first) && first == "listening"; }, 20s));
        return listener;
    }

    QImage Screen()
    {
        return WindowShot([this](const std::string& command) { return X(command); }, (scratch / "shot.png").string(),
                          origin);
    }

    // The board on screen once it is the one awaited, or as it is after a bounded wait.
    Occupancy BoardOnce(const std::function<bool(const Occupancy&)>& awaited)
    {
        Occupancy shown{};
        WaitFor([&] { return awaited(shown = Occupied(Screen())); }, 10s);
        return shown;
    }

    // The cells' names as a screen reader hears them, against the board on
    // screen, once the names have followed it.
    void ExpectCellNamesShow(const Occupancy& occupied)
    {
        const auto name = [&](int column, int row) {
            return "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": " +
                   (occupied[column][row] ? "triangle" : "empty");
        };
        std::vector<Seen> tree;
        WaitFor([&] {
            tree = Tree();
            for (int column = 0; column < 5; ++column)
                for (int row = 0; row < 5; ++row)
                    if (CountOf(tree, "table cell", name(column, row)) != 1) return false;
            return true;
        }, 10s);
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row) {
                const std::string place = "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": ";
                EXPECT_EQ(CountOf(tree, "table cell", place + (occupied[column][row] ? "triangle" : "empty")), 1) << place;
            }
    }
};

TEST_F(AssistedWindow, ScreenReaderSeesEveryControlAndPressesAnArrow)
{
    const std::vector<Seen> tree = Tree();
    ASSERT_FALSE(tree.empty()) << "nothing on the AT-SPI bus" << GameSays();
    EXPECT_EQ(CountOf(tree, "push button", "Start Level"), 1);
    EXPECT_EQ(CountOf(tree, "table", "Board"), 1);
    EXPECT_EQ(CountOf(tree, "text", "Level"), 1) << "the level box's line edit";
    int buttons = 0, cells = 0;
    for (const Seen& seen : tree) {
        buttons += seen.role == "push button";
        cells += seen.role == "table cell";
    }
    EXPECT_EQ(buttons, 17) << "sixteen arrows and Start";
    for (const ArrowCase* arrow : ring) EXPECT_EQ(CountOf(tree, "push button", arrow->spokenName), 1) << arrow->spokenName;
    EXPECT_EQ(cells, 25);
    ExpectCellNamesShow({});

    EXPECT_EQ(Probe("press " + std::to_string(game) + " 'Start Level'"), "pressed\n");
    const Occupancy dealt = BoardOnce([](const Occupancy& shown) { return Count(shown) == 4; });
    ASSERT_EQ(Count(dealt), 4) << "level 1 deals four triangles";
    ExpectCellNamesShow(dealt);

    // An arrow whose line is neither full nor empty shows its rotation.
    const ArrowCase* arrow = nullptr;
    for (const ArrowCase* candidate : ring) {
        int inLine = 0;
        for (Cell cell : candidate->move.Cells()) inLine += dealt[cell.column][cell.row];
        if (inLine > 0 && inLine < 5 && !arrow) arrow = candidate;
    }
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(Probe("press " + std::to_string(game) + " '" + arrow->spokenName + "'"), "pressed\n");
    const Occupancy rotated = Rotated(dealt, arrow->move);
    const Occupancy moved = BoardOnce([&](const Occupancy& shown) { return shown == rotated; });
    EXPECT_EQ(moved, rotated) << "after pressing " << arrow->spokenName;
    ExpectCellNamesShow(moved);
}

TEST_F(AssistedWindow, LevelWonByKeyboardAloneAndAnnounced)
{
    // Start holds the focus first; Space presses it. A deal that needs more
    // than three moves is dealt again with F2.
    Keys("space");
    Occupancy dealt{};
    std::optional<std::vector<int>> moves;
    for (int deal = 0; deal < 30 && (!moves || moves->empty()); ++deal) {
        const Occupancy before = dealt;
        if (deal > 0) Keys("F2");
        // A fresh deal may, rarely, fill the same cells; the wait then runs out.
        dealt = BoardOnce([&](const Occupancy& shown) { return Count(shown) == 4 && shown != before; });
        ASSERT_EQ(Count(dealt), 4) << "level 1 deals four triangles";
        moves = Solve(dealt, 3);
    }
    ASSERT_TRUE(moves && !moves->empty());

    const fs::path heard = scratch / "heard";
    // Listens until stopped below, or a minute at most.
    const Started listener(std::stoi(Output("exec env " + environment + " timeout 60 /usr/bin/python3 " KUBRIN_ATSPI_PROBE
                                          " listen " + std::to_string(game) + " 60 >" + heard.string() +
                                          " 2>&1 & echo $!")));
    std::string first;
    ASSERT_TRUE(WaitFor([&] { return std::getline(std::ifstream(heard), first) && first == "listening"; }, 20s));

    // The clock is heard before the moves, which may well end the level within its second.
    const auto heardText = [&] { return Bytes(heard); };
    ASSERT_TRUE(WaitFor([&] { return heardText().find("accessible-name\tRest: 04:") != std::string::npos; }, 10s));

    Keys("Tab");  // from Start into the ring, at its first arrow
    int place = 0;
    Occupancy expected = dealt;
    // Every cell a move changes announces its new name, once per change.
    std::map<std::string, int> cellNews;
    for (int target : *moves) {
        std::string walk;
        for (; place != target; place = (place + 1) % 16) walk += " " + KeyName(ring[place]->clockwise);
        if (!walk.empty()) Keys(walk);
        Keys("Return");
        const Occupancy before = expected;
        expected = Rotated(expected, ring[target]->move);
        EXPECT_EQ(BoardOnce([&](const Occupancy& shown) { return shown == expected; }), expected)
            << "after Return on " << ring[target]->spokenName;
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                if (before[column][row] != expected[column][row])
                    ++cellNews["object:property-change:accessible-name\tRow " + std::to_string(row + 1) + ", column " +
                               std::to_string(column + 1) + ": " + (expected[column][row] ? "triangle" : "empty") +
                               "\ttable cell\n"];
    }

    const auto yellow = [](const QImage& screen) {
        int count = 0;
        for (int x = 472; x < 700; ++x)
            for (int y = 16; y < 44; ++y) {
                const QColor colour = screen.pixelColor(x, y);
                count += colour.red() > 200 && colour.green() > 200 && colour.blue() < 80;
            }
        return count;
    };
    QImage won;
    WaitFor([&] { return yellow(won = Screen()) > 100; }, 10s);
    EXPECT_GT(yellow(won), 100) << "the completion text shows";
    EXPECT_TRUE(WaitFor([&] { return CountOf(Tree(), "label", "Level 1 completed ") == 1; }, 10s));

    const std::string announced[] = {
        "object:property-change:accessible-name\tLevel 1 completed \tlabel",
        "object:state-changed:showing\tLevel 1 completed \tlabel",
        "object:property-change:accessible-name\tRest: 04:",
    };
    const auto times = [](const std::string& text, const std::string& line) {
        int count = 0;
        for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
        return count;
    };
    std::string told;
    const auto allHeard = [&] {
        told = heardText();
        for (const std::string& line : announced)
            if (told.find(line) == std::string::npos) return false;
        for (const auto& [line, changes] : cellNews)
            if (times(told, line) < changes) return false;
        return true;
    };
    WaitFor(allHeard, 10s);
    listener.Terminate();
    for (const std::string& line : announced) EXPECT_NE(told.find(line), std::string::npos) << line << "\n" << told;
    EXPECT_FALSE(cellNews.empty());
    for (const auto& [line, changes] : cellNews) EXPECT_GE(times(told, line), changes) << line << told;
}

// H, or Ctrl+H where the level box takes the letters, puts the focus on the
// arrow of the next move and tells a screen reader; Return plays it. Before a
// start both keys do nothing.
class HintedWindow : public AssistedWindow {
protected:
    // setUp: the keys from the window's first focus, on Start, to the level's first hint.
    void WinByHints(int level, const std::string& setUp, int mostHints)
    {
        const fs::path heard = scratch / "heard";
        const Started listener = Listen(heard);
        Keys("h ctrl+h");
        const std::string early = Bytes(heard);
        EXPECT_EQ(early.find("Hint: "), std::string::npos) << "a hint before any start: " << early;

        Keys(setUp);
        const std::string completed = "Level " + std::to_string(level) + " completed ";
        int hints = 1;
        for (; hints <= mostHints; ++hints) {
            Keys("Return");
            if (CountOf(Tree(), "label", completed) == 1) break;
            Keys("h");
        }
        EXPECT_LE(hints, mostHints) << "level " << level << " not won by hints; the labels: " << [&] {
            std::string labels;
            for (const Seen& seen : Tree())
                if (seen.role == "label") labels += "\n" + seen.name;
            return labels;
        }();

        // The focus lands on an arrow that a reader names with the hint's words.
        const auto focusedOnHints = [](const std::string& told) {
            std::istringstream lines(told);
            int count = 0;
            for (std::string line; std::getline(lines, line);)
                count += line.rfind("object:state-changed:focused\tRotate ", 0) == 0 &&
                         line.find("\tpush button\tHint: rotate ") != std::string::npos;
            return count;
        };
        WaitFor([&] { return focusedOnHints(Bytes(heard)) >= 1; }, 10s);
        listener.Terminate();
        ASSERT_TRUE(WaitFor([&] { return Ended(listener); }, 10s)) << "the listener ended, its last line written";
        const std::string told = Bytes(heard);
        EXPECT_GE(focusedOnHints(told), 1) << told;
    }
};

// Where Qt asks for announcements, a hint's words are announced as well.
TEST_F(HintedWindow, HintIsAnnouncedInItsWordsWhereQtCanAnnounce)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const fs::path heard = scratch / "heard";
    const Started listener = Listen(heard);
    Keys("space h");
    const std::string announcement = "object:announcement\tHint: rotate ";
    EXPECT_TRUE(WaitFor([&] { return Bytes(heard).find(announcement) != std::string::npos; }, 10s)) << Bytes(heard);
    listener.Terminate();
#else
    GTEST_SKIP() << "Qt " << QT_VERSION_STR << " asks for no announcements";
#endif
}

TEST_F(HintedWindow, LevelOneWonByHAndReturn) { WinByHints(1, "space h", 12); }

// Into the level box for level 8, Tab to Start and start it, back into the
// box, and the first hint from there.
TEST_F(HintedWindow, LevelEightWonByHintsFirstFromTheLevelBox)
{
    WinByHints(8, "shift+Tab ctrl+a 8 Tab space shift+Tab ctrl+h", 40);
}

} // namespace
