#pragma once
// The real program on a real X display (Xvfb), driven with xdotool at the
// window's designed coordinates and read back from screenshots.
#include "e2e_support.h"
#include "x_session.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

class RealWindow : public ::testing::Test {
protected:
    int scale = 1;  // the screen's density: QT_SCALE_FACTOR
    fs::path scratch;
    XvfbDisplay display;
    Started game;
    std::string window;  // the game window's X id
    QPoint origin;

    void SetUp() override
    {
        // A folder of each test's own, as ctest may run them side by side.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        scratch = fs::path(KUBRIN_TEST_DIR) / "e2e" / name;
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        ASSERT_TRUE(display.Start(scratch / "display", scale == 1 ? "1024x768" : "1920x1200"));
    }

    // The folder of an xdg-open that notes what it was asked to open and
    // its process id, and exits with the given status.
    fs::path StandIns(int exitStatus = 0)
    {
        const fs::path standIns = scratch / ("stand-ins-" + std::to_string(exitStatus));
        fs::create_directories(standIns);
        const fs::path xdgOpen = standIns / "xdg-open";
        std::ofstream(xdgOpen) << "#!/bin/sh\necho \"$@\" >> '" << (scratch / "opened").string() << "'\necho $$ >> '"
                               << (scratch / "launched").string() << "'\nexit " << exitStatus << "\n";
        fs::permissions(xdgOpen, fs::perms::owner_all);
        return standIns;
    }

    // The game started with the given variables set, its window found.
    void StartGame(const std::string& environment)
    {
        game = Spawn("env -u LANGUAGE -u QT_QPA_PLATFORM -u BROWSER QT_SCALE_FACTOR=" + std::to_string(scale) +
                     " DISPLAY=" + display.Name() + " " + environment + " " + KUBRIN_PROGRAM);
        ASSERT_TRUE(WaitFor([&] { return !(window = X("xdotool search --onlyvisible --name '^Kubrin'")).empty(); }, 10s));
        window = window.substr(0, window.find('\n'));
        const std::string geometry = X("xdotool getwindowgeometry " + window);
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(geometry.c_str() + geometry.find("Position:"), "Position: %d,%d", &x, &y), 2) << geometry;
        origin = {x, y};
        // Painted: the middle cell, empty before any start, shows its tile.
        ASSERT_FALSE(Occupied(ScreenOnce([&](const QImage& screen) { return !Occupied(screen)[2][2]; }))[2][2]);
    }

    void TearDown() override
    {
        game.Terminate();
    }

    std::string X(const std::string& command) { return display.X(command); }

    void ClickAt(QPoint designed)
    {
        const QPoint at = origin + designed * scale;
        X("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
    }

    // An error box over the game's window: a window of the game's name alone.
    bool ErrorBoxShows() { return !X("xdotool search --onlyvisible --name '^Kubrin$'").empty(); }

    // The first address handed to xdg-open, once it has been.
    std::string Opened() { return Lines("opened", 1).front(); }

    // Once the count-th xdg-open has ended and the game has taken its exit
    // status: the game alone reaps its child, then reports a failure.
    bool LauncherEnded(std::size_t count)
    {
        const std::string pid = Lines("launched", count).back();
        return !pid.empty() && WaitFor([&] { return ::kill(std::stoi(pid), 0) != 0 && errno == ESRCH; }, 5s);
    }

    // The first count lines of a file in the scratch folder, once it holds
    // them; empty lines for those it lacks after a bounded wait.
    std::vector<std::string> Lines(const std::string& file, std::size_t count)
    {
        std::vector<std::string> lines;
        WaitFor([&] {
            lines.clear();
            std::ifstream in(scratch / file);
            for (std::string line; lines.size() < count && std::getline(in, line);) lines.push_back(line);
            return lines.size() == count;
        }, 5s);
        lines.resize(count);
        return lines;
    }

    // The window as the player sees it, in the screen's pixels.
    QImage Screen()
    {
        return WindowShot([this](const std::string& command) { return X(command); }, (scratch / "shot.png").string(),
                          origin, scale);
    }

    // The screen once it shows what is awaited, or as it is after a
    // bounded wait, for the test to say what it shows instead.
    template <typename Shows>
    QImage ScreenOnce(Shows shows, std::chrono::milliseconds limit = 10s)
    {
        QImage screen;
        WaitFor([&] { return shows(screen = Screen()); }, limit);
        return screen;
    }

    // The colour at a designed point of the window.
    QColor At(const QImage& screen, QPoint designed) const { return screen.pixelColor(designed * scale); }

    Occupancy Occupied(const QImage& screen) const
    {
        Occupancy occupied{};
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                occupied[column][row] = !IsTile(At(screen, {CellX[column] + 30, CellY[row] + 30}));
        return occupied;
    }
};

} // namespace e2e
