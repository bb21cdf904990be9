#pragma once
// The real program on a real X display (Xvfb), driven with xdotool at the
// window's designed coordinates and read back from screenshots.
#include "e2e_support.h"
#include "file_bytes.h"
#include "x_session.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

class RealWindow : public ::testing::Test {
protected:
    int scale = 1;  // the screen's density: QT_SCALE_FACTOR
    fs::path scratch;
    XvfbDisplay display;
    Environment session;  // given to the game and the commands beside the display
    Process game;
    std::string window;  // the game window's X id
    QPoint origin;

    void SetUp() override
    {
        // A folder of each test's own, as ctest may run them side by side.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        scratch = fs::path(KUBRIN_TEST_DIR) / "e2e" / name;
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        ASSERT_TRUE(display.Start(scratch, scale == 1 ? "1024x768" : "1920x1200"));
    }

    // The folder of an xdg-open that notes what it was asked to open and
    // exits with the given status, put first in the PATH.
    std::string StandInsFirst(int exitStatus = 0)
    {
        const fs::path standIns = scratch / ("stand-ins-" + std::to_string(exitStatus));
        fs::create_directories(standIns);
        const fs::path xdgOpen = standIns / "xdg-open";
        std::ofstream(xdgOpen) << "#!/bin/sh\necho \"$@\" >> '" << (scratch / "opened").string() << "'\nexit "
                               << exitStatus << "\n";
        fs::permissions(xdgOpen, fs::perms::owner_all);
        return standIns.string() + ":" + std::getenv("PATH");
    }

    // The game started with the given variables set, its window found.
    void StartGame(const Environment& environment = {}, std::vector<std::string> arguments = {})
    {
        arguments.insert(arguments.begin(), KUBRIN_PROGRAM);
        game = Process::Start(arguments,
                              Environment{{"LANGUAGE", {}}, {"QT_QPA_PLATFORM", {}}, {"BROWSER", {}},
                                          {"QT_SCALE_FACTOR", std::to_string(scale)}} +
                                  display.Variables() + session + environment,
                              scratch / "game.log");
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(WaitFor([&] { return !(window = display.Window({"--name", "^Kubrin"})).empty() || !game.Running(); },
                            30s) && !window.empty())
            << "no game window" << GameSays();
        const auto position = display.Position(window);
        ASSERT_TRUE(position) << "where the window is";
        origin = *position;
        // Painted: the middle cell, empty before any start, shows its tile.
        ASSERT_FALSE(Occupied(ScreenOnce([&](const QImage& screen) { return !Occupied(screen)[2][2]; }))[2][2])
            << "the window painted" << GameSays();
    }

    void TearDown() override { game.End(); }

    // For a failure's message: whether the game still runs, and what it wrote.
    virtual std::string GameSays()
    {
        std::ostringstream said;
        said << "; the game " << (game.Running() ? "runs" : "has ended") << "; it wrote:\n" << Bytes(scratch / "game.log");
        return said.str();
    }

    Ran X(const std::vector<std::string>& argv) { return display.X(argv, session); }

    void ClickAt(QPoint designed)
    {
        const QPoint at = origin + designed * scale;
        X({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    }

    // An error box over the game's window: a window of the game's name alone.
    bool ErrorBoxShows() { return !display.Window({"--name", "^Kubrin$"}).empty(); }

    // The first address handed to xdg-open, once it has been.
    std::string Opened() { return Lines("opened", 1).front(); }

    // Once the count-th xdg-open has been handed its address and the game has
    // taken its exit status: the game alone reaps its child, then reports a
    // failure.
    ::testing::AssertionResult LauncherEnded(std::size_t count)
    {
        if (Lines("opened", count).back().empty())
            return ::testing::AssertionFailure() << "xdg-open was not started " << count << " times";
        std::optional<int> children;
        if (WaitFor([&] { return (children = game.Children()) == 0; }, 5s)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the game's children: "
                                             << (children ? std::to_string(*children) : "unknown") << GameSays();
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
    QImage Screen() { return display.Screenshot(scratch / "shot.png").copy(QRect(origin, QSize(772, 462) * scale)); }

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
