#pragma once
// The real program on a real X display (Xvfb), driven with xdotool at the
// window's designed coordinates and read back from screenshots.
#include "e2e_support.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace e2e {

namespace fs = std::filesystem;

class RealWindow : public ::testing::Test {
protected:
    // The environment that chooses the game's language; none: English.
    virtual std::string GameLanguage() const { return {}; }

    fs::path scratch;
    std::string display;
    int xvfb = 0, game = 0;
    QPoint origin;

    void SetUp() override
    {
        // A folder of each test's own, as ctest may run them side by side.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        scratch = fs::path(KUBRIN_TEST_DIR) / "e2e" / name;
        fs::remove_all(scratch);
        fs::create_directories(scratch / "stand-ins");
        const fs::path xdgOpen = scratch / "stand-ins" / "xdg-open";
        std::ofstream(xdgOpen) << "#!/bin/sh\necho \"$@\" >> '" << (scratch / "opened").string() << "'\n";
        fs::permissions(xdgOpen, fs::perms::owner_all);

        // Xvfb picks a free display itself and writes its number once it is ready.
        const fs::path number = scratch / "display";
        xvfb = Spawn("Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp", number.string());
        ASSERT_TRUE(WaitFor([&] {
            std::ifstream in(number);
            std::string line;
            return std::getline(in, line) && !line.empty() && in.good() && (display = ":" + line, true);
        }, 10s));

        game = Spawn("env -u LANGUAGE -u QT_QPA_PLATFORM " + GameLanguage() + " DISPLAY=" + display + " PATH=" +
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

    // The first address handed to xdg-open, once it has been.
    std::string Opened()
    {
        std::string opened;
        WaitFor([&] {
            std::ifstream in(scratch / "opened");
            std::getline(in, opened);
            return !opened.empty();
        }, 5s);
        return opened;
    }

    // The window as the player sees it.
    QImage Screen()
    {
        const fs::path shot = scratch / "shot.png";
        X("import -window root " + shot.string());
        return QImage(QString::fromStdString(shot.string())).copy(QRect(origin, QSize(772, 462)));
    }
};

} // namespace e2e
