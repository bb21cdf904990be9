#pragma once

// What the end-to-end tests share: running commands, and reading the board
// back from a screenshot of the window.
#include "move.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

namespace e2e {

using namespace std::chrono_literals;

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

// A process a test started. The tests start thousands, and process ids
// come round within a minute: one that has ended may have given its id to
// another test's server or game. So it is signalled through a descriptor
// of its own, taken as it starts, which never reaches another process.
class Started {
public:
    Started() = default;
    explicit Started(int pid) : pid_(pid), handle_(int(::syscall(SYS_pidfd_open, pid, 0))) {}
    Started(Started&& other) noexcept : pid_(std::exchange(other.pid_, 0)), handle_(std::exchange(other.handle_, -1)) {}
    Started& operator=(Started&& other) noexcept
    {
        std::swap(pid_, other.pid_);
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Started()
    {
        if (handle_ >= 0) ::close(handle_);
    }

    operator int() const { return pid_; }
    void Terminate() const
    {
        if (handle_ >= 0) ::syscall(SYS_pidfd_send_signal, handle_, SIGTERM, nullptr, 0);
    }

private:
    int pid_ = 0;
    int handle_ = -1;
};

// Starts a command in the background, its output going to log.
inline Started Spawn(const std::string& command, const std::string& log = "/dev/null")
{
    return Started(std::stoi(Output(command + " >'" + log + "' 2>&1 & echo $!")));
}

// Whether a process has ended: gone, or a zombie its parent has not reaped
// (an orphan's parent may be a container's first process, which reaps none).
inline bool Ended(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto state = line.find(") ");
    return state == std::string::npos || line[state + 2] == 'Z' || line[state + 2] == 'X';
}

// Counted by the clock, not by tries: a try that takes a screenshot can
// take longer than the pause between tries on a busy machine.
template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit)
{
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

// The window's part of a screenshot of its whole display, which x, a command
// run on that display, takes into the file shot.
template <typename X>
QImage WindowShot(X x, const std::string& shot, QPoint origin, int scale = 1)
{
    x("import -window root " + shot);
    return QImage(QString::fromStdString(shot)).copy(QRect(origin, QSize(772, 462) * scale));
}

inline constexpr int CellX[] = {64, 126, 190, 252, 314}, CellY[] = {64, 126, 188, 250, 314};

using Occupancy = std::array<std::array<bool, 5>, 5>;  // [column][row]

inline bool IsTile(QColor colour)
{
    const auto near = [&](QColor tile) {
        return std::abs(colour.red() - tile.red()) + std::abs(colour.green() - tile.green()) +
                   std::abs(colour.blue() - tile.blue()) < 40;
    };
    return near(QColor(79, 136, 200)) || near(QColor(42, 92, 156));
}

inline Occupancy Occupied(const QImage& screen)
{
    Occupancy occupied{};
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row)
            occupied[column][row] = !IsTile(screen.pixelColor(CellX[column] + 30, CellY[row] + 30));
    return occupied;
}

// The occupancy after a move: every cell of its line takes the next one's.
inline Occupancy Rotated(const Occupancy& before, const Move& move)
{
    Occupancy after = before;
    const auto& line = move.Cells();
    for (int i = 0; i < 5; ++i) after[line[i].column][line[i].row] = before[line[(i + 1) % 5].column][line[(i + 1) % 5].row];
    return after;
}

inline int Count(const Occupancy& occupied)
{
    int count = 0;
    for (const auto& column : occupied)
        for (bool cell : column) count += cell;
    return count;
}

} // namespace e2e
