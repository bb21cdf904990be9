#pragma once

// An X display of the test's own.
#include "e2e_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace e2e {

// An Xvfb of its own. The server chooses a free display and tells its
// number once it accepts clients, so runs side by side never collide; it
// does not reset when its last client goes, which would turn away the next.
class XvfbDisplay {
public:
    // number: a file for the server to write its display number into.
    bool Start(const std::filesystem::path& number, const std::string& size = "1024x768")
    {
        using namespace std::chrono_literals;
        std::filesystem::remove(number);
        server_ = Spawn("Xvfb -displayfd 3 -screen 0 " + size + "x24 -nolisten tcp -noreset 3>'" + number.string() + "'");
        return WaitFor([&] {
            std::ifstream in(number);
            std::string line;
            if (!std::getline(in, line) || in.eof() || line.empty()) return false;
            name_ = ":" + line;
            return true;
        }, 10s);
    }

    ~XvfbDisplay()
    {
        server_.Terminate();
    }

    const std::string& Name() const { return name_; }

    // A command run with this display, its output; its errors dropped.
    std::string X(const std::string& command) const
    {
        return Output("DISPLAY=" + name_ + " " + command + " 2>/dev/null");
    }

private:
    Started server_;
    std::string name_;
};

} // namespace e2e
