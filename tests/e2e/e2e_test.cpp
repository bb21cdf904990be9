// The real program on a real X display (Xvfb), driven with xdotool at the
// window's designed coordinates and read back from screenshots.
#include "e2e_support.h"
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
using namespace e2e;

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

class RealWindow : public ::testing::Test {
protected:
    fs::path scratch;
    std::string display;
    int xvfb = 0, game = 0;
    QPoint origin;

    void SetUp() override
    {
        scratch = fs::path(KUBRIN_TEST_DIR) / "e2e";
        fs::remove_all(scratch);
        fs::create_directories(scratch / "stand-ins");
        const fs::path xdgOpen = scratch / "stand-ins" / "xdg-open";
        std::ofstream(xdgOpen) << "#!/bin/sh\necho \"$@\" >> '" << (scratch / "opened").string() << "'\n";
        fs::permissions(xdgOpen, fs::perms::owner_all);

        int number = 90 + ::getpid() % 400;
        while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
        display = ":" + std::to_string(number);
        xvfb = Spawn("Xvfb " + display + " -screen 0 1024x768x24 -nolisten tcp");
        ASSERT_TRUE(WaitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); }, 10s));

        game = Spawn("env -u LANGUAGE -u QT_QPA_PLATFORM DISPLAY=" + display + " PATH=" +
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

};

TEST_F(RealWindow, PlayerStartsALevelMovesALineAndOpensTheLink)
{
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
    ClickAt(arrow->centre);
    EXPECT_EQ(Occupied(Screen()), Rotated(dealt, arrow->move)) << "after a click on " << arrow->name;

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

} // namespace
