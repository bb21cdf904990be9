#pragma once

// An X display of the test's own.
#include "e2e_support.h"

#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// An Xvfb of its own. The server chooses a free display and tells its
// number once it accepts clients, so runs side by side never collide; it
// does not reset when its last client goes, which would turn away the next.
class XvfbDisplay {
public:
    // folder: where the server writes its display number and what it says.
    ::testing::AssertionResult Start(const std::filesystem::path& folder, const std::string& size = "1024x768")
    {
        std::filesystem::create_directories(folder);
        const std::filesystem::path number = folder / "display", log = folder / "Xvfb.log";
        std::filesystem::remove(number);
        server_ = Process::Start({"Xvfb", "-displayfd", "3", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"},
                                 {}, log, {{3, number}});
        std::optional<std::string> line;
        WaitFor([&] { return (line = FirstLine(number)) || !server_.Running(); }, 30s);
        if (!line || line->empty())
            return ::testing::AssertionFailure() << "Xvfb did not start; it " << (server_.Running() ? "runs" : "ended")
                                                 << " and wrote:\n" << std::ifstream(log).rdbuf();
        name_ = ":" + *line;
        return ::testing::AssertionSuccess();
    }

    const std::string& Name() const { return name_; }
    Environment Variables() const { return {{"DISPLAY", name_}}; }

    // A command run on this display, with more variables where given.
    Ran X(const std::vector<std::string>& argv, const Environment& more = {}, std::chrono::milliseconds limit = 30s) const
    {
        return Run(argv, Variables() + more, limit);
    }

    // The first visible window xdotool finds by the given search, or none.
    std::string Window(const std::vector<std::string>& search) const
    {
        std::vector<std::string> argv{"xdotool", "search", "--onlyvisible"};
        argv.insert(argv.end(), search.begin(), search.end());
        const std::string found = X(argv).output;
        return found.substr(0, found.find('\n'));
    }

    // Where a window's top left corner is on the screen.
    std::optional<QPoint> Position(const std::string& window) const
    {
        const std::string geometry = X({"xdotool", "getwindowgeometry", window}).output;
        const auto at = geometry.find("Position:");
        int x = 0, y = 0;
        if (at == std::string::npos || std::sscanf(geometry.c_str() + at, "Position: %d,%d", &x, &y) != 2)
            return std::nullopt;
        return QPoint(x, y);
    }

    // The whole screen, through the file shot: none where import fails.
    QImage Screenshot(const std::filesystem::path& shot) const
    {
        std::filesystem::remove(shot);
        X({"import", "-window", "root", shot.string()});
        return QImage(QString::fromStdString(shot.string()));
    }

private:
    Process server_;
    std::string name_;
};

} // namespace e2e
