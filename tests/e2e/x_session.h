#pragma once

// Running commands and programs for the tests on a real X display.
#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

inline std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

// Starts a command in the background, its output going to log; its process id.
inline int Spawn(const std::string& command, const std::string& log = "/dev/null")
{
    return std::stoi(Output(command + " >'" + log + "' 2>&1 & echo $!"));
}

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit)
{
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < limit; waited += 50ms) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

// An Xvfb of its own. The server chooses a free display and tells its
// number once it accepts clients, so runs side by side never collide; it
// does not reset when its last client goes, which would turn away the next.
class XvfbDisplay {
public:
    // number: a file for the server to write its display number into.
    bool Start(const std::filesystem::path& number)
    {
        using namespace std::chrono_literals;
        std::filesystem::remove(number);
        pid_ = Spawn("Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>'" + number.string() + "'");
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
        if (pid_) ::kill(pid_, SIGTERM);
    }

    const std::string& Name() const { return name_; }

    // A command run with this display, its output; its errors dropped.
    std::string X(const std::string& command) const
    {
        return Output("DISPLAY=" + name_ + " " + command + " 2>/dev/null");
    }

private:
    int pid_ = 0;
    std::string name_;
};
