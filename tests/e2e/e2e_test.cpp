// The real program on a real X display (Xvfb), driven with xdotool at the
// window's designed coordinates and read back from screenshots, on a
// screen of ordinary density and on one of twice that (QT_SCALE_FACTOR=2),
// where every designed coordinate is twice as far from the window's corner.
#include "move.h"

#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

// Starts a command in the background; its process id.
int Spawn(const std::string& command) { return std::stoi(Output(command + " >/dev/null 2>&1 & echo $!")); }

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit)
{
    for (auto waited = 0ms; waited < limit; waited += 50ms) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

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

class RealWindow : public ::testing::TestWithParam<int> {
protected:
    const int scale = GetParam();
    fs::path scratch;
    std::string display;
    int xvfb = 0, game = 0;
    QPoint origin;

    void SetUp() override
    {
        scratch = fs::path(KUBRIN_TEST_DIR) / ("e2e@" + std::to_string(scale) + "x");
        fs::remove_all(scratch);
        fs::create_directories(scratch / "stand-ins");
        const fs::path xdgOpen = scratch / "stand-ins" / "xdg-open";
        std::ofstream(xdgOpen) << "#!/bin/sh\necho \"$@\" >> '" << (scratch / "opened").string() << "'\n";
        fs::permissions(xdgOpen, fs::perms::owner_all);

        int number = 90 + ::getpid() % 400;
        while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
        display = ":" + std::to_string(number);
        xvfb = Spawn("Xvfb " + display + " -screen 0 1920x1200x24 -nolisten tcp");
        ASSERT_TRUE(WaitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); }, 10s));

        game = Spawn("env -u LANGUAGE -u QT_QPA_PLATFORM QT_SCALE_FACTOR=" + std::to_string(scale) + " DISPLAY=" + display + " PATH=" +
                     (scratch / "stand-ins").string() + ":$PATH " + KUBRIN_PROGRAM);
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
        if (xvfb) ::kill(xvfb, SIGTERM);
    }

    std::string X(const std::string& command) { return Output("DISPLAY=" + display + " " + command + " 2>/dev/null"); }

    void ClickAt(QPoint designed)
    {
        const QPoint at = origin + designed * scale;
        X("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
        std::this_thread::sleep_for(400ms);
    }

    // The window as the player sees it, in the screen's pixels.
    QImage Screen()
    {
        const fs::path shot = scratch / "shot.png";
        X("import -window root " + shot.string());
        return QImage(QString::fromStdString(shot.string())).copy(QRect(origin, QSize(772, 462) * scale));
    }

    // The colour at a designed point of the window.
    QColor At(const QImage& screen, QPoint designed) const { return screen.pixelColor(designed * scale); }

    static bool IsTile(QColor colour)
    {
        const auto near = [&](QColor tile) {
            return std::abs(colour.red() - tile.red()) + std::abs(colour.green() - tile.green()) +
                       std::abs(colour.blue() - tile.blue()) < 40;
        };
        return near(QColor(79, 136, 200)) || near(QColor(42, 92, 156));
    }

    Occupancy Occupied(const QImage& screen) const
    {
        Occupancy occupied{};
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                occupied[column][row] = !IsTile(At(screen, {CellX[column] + 30, CellY[row] + 30}));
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

TEST_P(RealWindow, PlayerStartsALevelMovesALineAndOpensTheLink)
{
    const QImage before = Screen();
    EXPECT_EQ(Count(Occupied(before)), 0) << "no level runs before the first click";

    ClickAt({560, 120});  // Start
    const QImage started = Screen();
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

    const QRect timeLabel(QPoint(464, 160) * scale, QSize(240, 44) * scale);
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

INSTANTIATE_TEST_SUITE_P(Densities, RealWindow, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param) + "x"; });

} // namespace
