// The real program on a real X display (Xvfb), driven with xdotool at the
// window's designed coordinates and read back from screenshots.
#include "move.h"
#include "x_session.h"

#include <QImage>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Arrow {
    const char* name;
    QPoint centre;
    Move move;
};

const Arrow arrows[] = {
    {"ImageL1", {36, 156}, Move::ShiftRowLeft(1)},      {"ImageL2", {36, 220}, Move::ShiftRowLeft(2)},
    {"ImageL3", {36, 284}, Move::ShiftRowLeft(3)},      {"ImageR1", {404, 156}, Move::ShiftRowRight(1)},
    {"ImageR2", {404, 220}, Move::ShiftRowRight(2)},    {"ImageR3", {404, 284}, Move::ShiftRowRight(3)},
    {"ImageO1", {160, 36}, Move::ShiftColumnUp(1)},     {"ImageO2", {216, 36}, Move::ShiftColumnUp(2)},
    {"ImageO3", {280, 36}, Move::ShiftColumnUp(3)},     {"ImageU1", {160, 404}, Move::ShiftColumnDown(1)},
    {"ImageU2", {224, 404}, Move::ShiftColumnDown(2)},  {"ImageU3", {280, 402}, Move::ShiftColumnDown(3)},
    {"ImageLO", {36, 36}, Move::ShiftDiagonalToTopLeft()},
    {"ImageRU", {404, 404}, Move::ShiftDiagonalToBottomRight()},
};

constexpr int CellX[] = {64, 126, 190, 252, 314}, CellY[] = {64, 126, 188, 250, 314};

using Occupancy = std::array<std::array<bool, 5>, 5>;  // [column][row]

class RealWindow : public ::testing::Test {
protected:
    fs::path scratch;
    XvfbDisplay display;
    int game = 0;
    QPoint origin;

    void SetUp() override
    {
        scratch = fs::path(KUBRIN_TEST_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        ASSERT_TRUE(display.Start(scratch / "display"));
    }

    // The folder of an xdg-open that notes what it was asked to open.
    fs::path StandIns()
    {
        const fs::path standIns = scratch / "stand-ins";
        fs::create_directories(standIns);
        const fs::path xdgOpen = standIns / "xdg-open";
        std::ofstream(xdgOpen) << "#!/bin/sh\necho \"$@\" >> '" << (scratch / "opened").string() << "'\n";
        fs::permissions(xdgOpen, fs::perms::owner_all);
        return standIns;
    }

    // The game started with the given variables set, its window found.
    void StartGame(const std::string& environment)
    {
        game = Spawn("env -u LANGUAGE -u QT_QPA_PLATFORM -u BROWSER DISPLAY=" + display.Name() + " " + environment +
                     " " + KUBRIN_PROGRAM);
        std::string window;
        ASSERT_TRUE(WaitFor([&] { return !(window = X("xdotool search --onlyvisible --name '^Kubrin'")).empty(); }, 10s));
        const std::string geometry = X("xdotool getwindowgeometry " + window.substr(0, window.find('\n')));
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(geometry.c_str() + geometry.find("Position:"), "Position: %d,%d", &x, &y), 2) << geometry;
        origin = {x, y};
        std::this_thread::sleep_for(500ms);
    }

    void TearDown() override
    {
        if (game) ::kill(game, SIGTERM);
    }

    std::string X(const std::string& command) { return display.X(command); }

    void ClickAt(QPoint designed)
    {
        const QPoint at = origin + designed;
        X("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
        std::this_thread::sleep_for(400ms);
    }

    // The window as the player sees it.
    QImage Screen()
    {
        const fs::path shot = scratch / "shot.png";
        X("import -window root " + shot.string());
        return QImage(QString::fromStdString(shot.string())).copy(QRect(origin, QSize(772, 462)));
    }

    static bool IsTile(QColor colour)
    {
        const auto near = [&](QColor tile) {
            return std::abs(colour.red() - tile.red()) + std::abs(colour.green() - tile.green()) +
                       std::abs(colour.blue() - tile.blue()) < 40;
        };
        return near(QColor(79, 136, 200)) || near(QColor(42, 92, 156));
    }

    static Occupancy Occupied(const QImage& screen)
    {
        Occupancy occupied{};
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                occupied[column][row] = !IsTile(screen.pixelColor(CellX[column] + 30, CellY[row] + 30));
        return occupied;
    }

    static int Count(const Occupancy& occupied)
    {
        int count = 0;
        for (const auto& column : occupied)
            for (bool cell : column) count += cell;
        return count;
    }
};

TEST_F(RealWindow, PlayerStartsALevelMovesALineAndOpensTheLink)
{
    ASSERT_NO_FATAL_FAILURE(StartGame("PATH=" + StandIns().string() + ":$PATH"));
    const QImage before = Screen();
    EXPECT_EQ(Count(Occupied(before)), 0) << "no level runs before the first click";

    ClickAt({560, 120});  // Start
    const QImage started = Screen();
    const Occupancy dealt = Occupied(started);
    ASSERT_EQ(Count(dealt), 4) << "level 1 deals four triangles";
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            if (dealt[column][row]) {
                // a point on the pyramid's lit face
                const QColor piece = started.pixelColor(CellX[column] + 22, CellY[row] + 38);
                EXPECT_TRUE(piece.green() > 150 && piece.blue() > 130 && piece.red() < 160)
                    << "turquoise pyramid at " << column << "," << row << ": " << piece.name().toStdString();
            }

    // An arrow whose line is neither full nor empty shows its rotation.
    const Arrow* arrow = nullptr;
    for (const Arrow& candidate : arrows) {
        int inLine = 0;
        for (Cell cell : candidate.move.Cells()) inLine += dealt[cell.column][cell.row];
        if (inLine > 0 && inLine < 5) {
            arrow = &candidate;
            break;
        }
    }
    ASSERT_NE(arrow, nullptr);
    Occupancy expected = dealt;
    const auto& line = arrow->move.Cells();
    for (int i = 0; i < 5; ++i) expected[line[i].column][line[i].row] = dealt[line[(i + 1) % 5].column][line[(i + 1) % 5].row];
    ClickAt(arrow->centre);
    EXPECT_EQ(Occupied(Screen()), expected) << "after a click on " << arrow->name;

    const QRect timeLabel(464, 160, 240, 44);
    const QImage timeAtStart = started.copy(timeLabel);
    EXPECT_TRUE(WaitFor([&] { return Screen().copy(timeLabel) != timeAtStart; }, 2s)) << "the clock runs";

    ClickAt({680, 445});  // the link
    std::string opened;
    EXPECT_TRUE(WaitFor([&] {
        std::ifstream in(scratch / "opened");
        std::getline(in, opened);
        return !opened.empty();
    }, 5s));
    EXPECT_NE(opened.find("kubrin.html"), std::string::npos) << opened;
}

TEST_F(RealWindow, LevelTypedAfterBackspaceIsTheOneDealt)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(""));
    ClickAt({588, 77});  // into the level box, behind its "1"
    X("xdotool key BackSpace 3");
    std::this_thread::sleep_for(300ms);
    ClickAt({560, 120});  // Start
    const QImage started = Screen();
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
    ASSERT_NO_FATAL_FAILURE(StartGame("PATH=" + empty.string()));
    ClickAt({680, 445});  // the link
    EXPECT_TRUE(WaitFor([&] { return !X("xdotool search --onlyvisible --name '^Kubrin$'").empty(); }, 5s))
        << "an error box over the window";
}

} // namespace
