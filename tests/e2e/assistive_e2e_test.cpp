// The real program as a screen reader and a keyboard-only player meet it: on
// Xvfb, with a private D-Bus session and the AT-SPI bus, read through Debian's
// python3-pyatspi (atspi_probe.py) and driven with xdotool keys alone.
#include "arrow_cases.h"
#include "e2e_support.h"
#include "file_bytes.h"
#include "lined_up.h"
#include "move.h"
#include "real_window.h"

#include <QImage>
#include <QtGlobal>
#include <QKeySequence>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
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

class AssistedWindow : public RealWindow {
protected:
    Process bus, atspiLauncher;
    std::string atspiBus;  // the AT-SPI bus's address, as the session bus tells it
    Ran walked;            // the probe's last walk of the tree

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RealWindow::SetUp());
        const fs::path runtime = scratch / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);

        // The session bus writes its address once it listens.
        bus = Process::Start({"dbus-daemon", "--session", "--nofork", "--print-address=3"}, {}, scratch / "dbus.log",
                             {{3, scratch / "bus"}});
        std::optional<std::string> address;
        ASSERT_TRUE(WaitFor([&] { return (address = FirstLine(scratch / "bus")) || !bus.Running(); }, 30s) && address)
            << "no D-Bus session; dbus-daemon " << (bus.Running() ? "runs" : "has ended") << " and wrote:\n"
            << Bytes(scratch / "dbus.log");
        session = {{"DBUS_SESSION_BUS_ADDRESS", *address}, {"XDG_RUNTIME_DIR", runtime.string()}};
        atspiLauncher = Process::Start({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
                                       display.Variables() + session, scratch / "at-spi.log");
        // The game asks the session bus where the AT-SPI bus is; the launcher must answer first.
        Ran asked;
        ASSERT_TRUE(WaitFor([&] {
            asked = X({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                       "org.a11y.Bus.GetAddress"});
            const auto from = asked.output.find("\"unix:"), to = asked.output.rfind('"');
            if (from == std::string::npos || to <= from) return false;
            atspiBus = asked.output.substr(from + 1, to - from - 1);
            return true;
        }, 30s)) << "no AT-SPI bus" << asked << "the launcher " << (atspiLauncher.Running() ? "runs" : "has ended")
                 << " and wrote:\n" << Bytes(scratch / "at-spi.log");

        ASSERT_NO_FATAL_FAILURE(StartGame({{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}));
        X({"xdotool", "windowfocus", "--sync", window});
        // Registered with the bus, which a busy registry may take a while over:
        // a listener that comes meanwhile is not answered in time.
        ASSERT_TRUE(WaitFor([&] { return CountOf(Tree(), "push button", "Start Level") == 1; }, 60s))
            << "the window's controls on the AT-SPI bus" << GameSays();
    }

    // For a failure's message: the game's part, and what the probe said on its last walk.
    std::string GameSays() override
    {
        std::ostringstream said;
        said << RealWindow::GameSays() << "\nthe probe, given the AT-SPI bus at " << atspiBus << ":" << walked;
        return said.str();
    }

    // The probe, given the AT-SPI bus the game was told of.
    Ran Probe(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> argv{"/usr/bin/python3", KUBRIN_ATSPI_PROBE};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return display.X(argv, session + Environment{{"AT_SPI_BUS_ADDRESS", atspiBus}}, 60s);
    }

    // What the probe saw on a whole walk; nothing where no walk was whole.
    std::vector<Seen> Tree()
    {
        walked = Probe({"tree", std::to_string(game.Pid())});
        std::vector<Seen> seen;
        std::istringstream lines(walked.output);
        for (std::string line; std::getline(lines, line);) {
            const auto tab = line.find('\t'), lastTab = line.rfind('\t');
            if (tab == std::string::npos || tab == lastTab) continue;
            seen.push_back({line.substr(0, tab), line.substr(tab + 1, lastTab - tab - 1), line.substr(lastTab + 1) == "1"});
        }
        return seen;
    }

    // The push button of that name pressed through its action.
    ::testing::AssertionResult Press(const std::string& name)
    {
        const Ran pressed = Probe({"press", std::to_string(game.Pid()), name});
        if (pressed.output == "pressed\n") return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "pressing " << name << " on the AT-SPI bus at " << atspiBus << pressed
                                             << GameSays();
    }

    static int CountOf(const std::vector<Seen>& tree, const std::string& role, const std::string& name)
    {
        int count = 0;
        for (const Seen& seen : tree) count += seen.role == role && seen.name == name;
        return count;
    }

    // Taken by the window in turn with what follows; wait on what they show.
    void Keys(const std::string& keys)
    {
        std::vector<std::string> argv{"xdotool", "key", "--delay", "60"};
        std::istringstream names(keys);
        for (std::string name; names >> name;) argv.push_back(name);
        X(argv);
    }

    // Starts the listener, for two minutes at most, and waits until it listens.
    void Listen(const fs::path& heard, Process& listener)
    {
        const fs::path errors = heard.string() + ".errors";
        listener = Process::Start({"/usr/bin/python3", KUBRIN_ATSPI_PROBE, "listen", std::to_string(game.Pid()), "120"},
                                  display.Variables() + session + Environment{{"AT_SPI_BUS_ADDRESS", atspiBus}}, heard,
                                  {{2, errors}});
        ASSERT_TRUE(WaitFor([&] { return FirstLine(heard) == "listening" || !listener.Running(); }, 30s) &&
                    FirstLine(heard) == "listening")
            << "the listener on the AT-SPI bus at " << atspiBus << (listener.Running() ? " runs" : " has ended")
            << "; it wrote:\n" << Bytes(heard) << "\nand on its standard error:\n" << Bytes(errors) << GameSays();
    }

    // The cells' names as a screen reader hears them, against the board on
    // screen, once the names have followed it.
    void ExpectCellNamesShow(const Occupancy& occupied)
    {
        std::string wrong;
        WaitFor([&] {
            const std::vector<Seen> tree = Tree();
            wrong.clear();
            for (int column = 0; column < 5; ++column)
                for (int row = 0; row < 5; ++row) {
                    const std::string name = "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                                             ": " + (occupied[column][row] ? "triangle" : "empty");
                    if (const int count = CountOf(tree, "table cell", name); count != 1)
                        wrong += "\n" + name + ": " + std::to_string(count) + " cells of that name";
                }
            return wrong.empty();
        }, 10s);
        EXPECT_TRUE(wrong.empty()) << "the cells' names against the board:" << wrong << "\nthe probe's last walk:" << walked;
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

    EXPECT_TRUE(Press("Start Level"));
    const Occupancy dealt = BoardOnce([](const Occupancy& shown) { return Count(shown) == 4; });
    ASSERT_EQ(Count(dealt), 4) << "level 1 deals four triangles";
    ExpectCellNamesShow(dealt);

    const ArrowCase* arrow = ArrowWhoseRotationShows(dealt);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(Press(arrow->spokenName));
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
    Process listener;
    ASSERT_NO_FATAL_FAILURE(Listen(heard, listener));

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
    EXPECT_TRUE(WaitFor([&] { return CountOf(Tree(), "label", "Level 1 completed ") == 1; }, 10s))
        << "the probe's last walk:" << walked;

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
        Process listener;
        ASSERT_NO_FATAL_FAILURE(Listen(heard, listener));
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
        ASSERT_TRUE(listener.EndsWithin(10s)) << "the listener ended, its last line written";
        const std::string told = Bytes(heard);
        EXPECT_GE(focusedOnHints(told), 1) << told;
    }
};

// Where Qt asks for announcements, a hint's words are announced as well.
TEST_F(HintedWindow, HintIsAnnouncedInItsWordsWhereQtCanAnnounce)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const fs::path heard = scratch / "heard";
    Process listener;
    ASSERT_NO_FATAL_FAILURE(Listen(heard, listener));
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
