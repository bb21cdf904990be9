#pragma once

// What the end-to-end tests share: starting programs and ending them, and
// reading the board back from a screenshot of the window.
#include "move.h"

#include <QColor>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>  // pidfds by syscall: glibc 2.41 declares its wrappers without C linkage
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

extern char** environ;

namespace e2e {

using namespace std::chrono_literals;

// Changes to the test's own environment for a program it starts, in turn:
// a variable set, or, without a value, taken away.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

inline Environment operator+(Environment first, const Environment& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// A descriptor a started program is given: a file it writes, or one of ours.
struct Descriptor {
    int number;
    std::variant<std::filesystem::path, int> from;
};

// A program a test started, held by a descriptor of its own (a pidfd) from
// its start: the tests start thousands, and process ids come round within
// a minute, so one that has ended may have given its id to another test's
// server or game. Being our child, unreaped until it is ended here, its id
// names it alone while the descriptor is taken. Where no descriptor can be
// had the test fails and says so.
class Process {
public:
    Process() = default;
    Process(Process&& other) noexcept { *this = std::move(other); }
    Process& operator=(Process&& other) noexcept
    {
        End();
        name_ = std::move(other.name_);
        pid_ = std::exchange(other.pid_, 0);
        handle_ = std::exchange(other.handle_, -1);
        how_ = std::move(other.how_);
        status_ = std::exchange(other.status_, -1);
        return *this;
    }
    ~Process() { End(); }

    // Starts argv[0], looked up in the test's own PATH, with no shell in
    // between; its standard output and error go into log unless descriptors
    // say otherwise, and it reads nothing.
    static Process Start(const std::vector<std::string>& argv, const Environment& environment = {},
                         const std::filesystem::path& log = "/dev/null", const std::vector<Descriptor>& descriptors = {})
    {
        Process process;
        process.name_ = argv.front();
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        for (const auto& [name, value] : environment) {
            std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(name + "="); });
            if (value) variables.push_back(name + "=" + *value);
        }
        std::vector<char*> arguments, variablePointers;
        for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
        for (std::string& variable : variables) variablePointers.push_back(variable.data());
        arguments.push_back(nullptr);
        variablePointers.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
        int highest = 2;
        for (const Descriptor& descriptor : descriptors) {
            if (const auto* file = std::get_if<std::filesystem::path>(&descriptor.from))
                ::posix_spawn_file_actions_addopen(&actions, descriptor.number, file->c_str(),
                                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
            else
                ::posix_spawn_file_actions_adddup2(&actions, std::get<int>(descriptor.from), descriptor.number);
            highest = std::max(highest, descriptor.number);
        }
        // None of the test's own descriptors, which would keep its pipes open.
        ::posix_spawn_file_actions_addclosefrom_np(&actions, highest + 1);
        const int failed = ::posix_spawnp(&process.pid_, argv.front().c_str(), &actions, nullptr, arguments.data(),
                                          variablePointers.data());
        ::posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            process.pid_ = 0;
            process.how_ = "did not start: " + std::string(std::strerror(failed));
            ADD_FAILURE() << process.name_ << " " << process.how_;
            return process;
        }
        process.handle_ = int(::syscall(SYS_pidfd_open, process.pid_, 0));
        if (process.handle_ < 0) {
            const int why = errno;
            // Still our unreaped child, so its id is still its own.
            ::kill(process.pid_, SIGKILL);
            ::waitpid(process.pid_, nullptr, 0);
            process.how_ = "was started but could not be held by a pidfd: " + std::string(std::strerror(why));
            ADD_FAILURE() << process.name_ << " " << process.how_;
        }
        return process;
    }

    bool Started() const { return handle_ >= 0; }
    int Pid() const { return pid_; }
    const std::string& Name() const { return name_; }

    bool Running() const { return Started() && !EndsWithin(0ms); }

    // Whether it has ended, or ends within the limit.
    bool EndsWithin(std::chrono::milliseconds limit) const
    {
        if (!Started()) return true;
        pollfd ended{handle_, POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            const int ready = ::poll(&ended, 1, int(std::max(left, 0ms).count()));
            if (ready >= 0 || errno != EINTR) return ready > 0;
        }
    }

    void Terminate() const { Signal(SIGTERM); }

    // The number of its children it has not reaped, or nothing where they
    // cannot be read.
    std::optional<int> Children() const
    {
        if (!Running()) return std::nullopt;
        int children = 0;
        std::error_code unreadable;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", unreadable)) {
            std::ifstream list(thread.path() / "children");
            if (!list) return std::nullopt;
            for (int child; list >> child;) ++children;
        }
        if (unreadable) return std::nullopt;
        return children;
    }

    // Ends it, if it still runs: asked first, killed after grace. Then reaped.
    void End(std::chrono::milliseconds grace = 5s)
    {
        if (!Started()) return;
        if (!EndsWithin(0ms)) {
            Signal(SIGTERM);
            if (!EndsWithin(grace)) {
                Signal(SIGKILL);
                EndsWithin(5s);
            }
        }
        siginfo_t ended{};
        if (::waitid(P_PIDFD, id_t(handle_), &ended, WEXITED | WNOHANG) != 0 || ended.si_pid == 0)
            how_ = "did not end";
        else if (ended.si_code == CLD_EXITED)
            how_ = "exited with status " + std::to_string(status_ = ended.si_status);
        else
            how_ = "was ended by signal " + std::to_string(ended.si_status) + " (" + ::strsignal(ended.si_status) + ")";
        ::close(std::exchange(handle_, -1));
    }

    // How it ended, once it has; why it never ran, if it did not.
    const std::string& How() const { return how_; }
    // Its exit status, once it has exited of itself; -1 otherwise.
    int Status() const { return status_; }

private:
    // Nothing to one not held: reaped here already, or its failure to
    // start told as it started.
    void Signal(int signal) const
    {
        if (Started() && ::syscall(SYS_pidfd_send_signal, handle_, signal, nullptr, 0) != 0 &&
            !(errno == ESRCH && EndsWithin(0ms)))
            ADD_FAILURE() << "signal " << signal << " to " << name_ << ": " << std::strerror(errno);
    }

    std::string name_;
    pid_t pid_ = 0;
    int handle_ = -1;
    std::string how_;
    int status_ = -1;
};

// A short command that was run, and what it wrote.
struct Ran {
    std::string command;
    std::string output, errors;
    std::string how;
    int status = -1;  // its exit status, -1 where it had none
    bool timedOut = false;
};

// For a failure's message.
inline std::ostream& operator<<(std::ostream& out, const Ran& ran)
{
    if (ran.command.empty()) return out << " (none run)";
    return out << "\n`" << ran.command << "` " << ran.how << (ran.timedOut ? ", its time having run out" : "")
               << "; it wrote:\n" << ran.output << "\nand on its standard error:\n" << ran.errors << "\n";
}

// Runs a command to its end, or for limit at most, and reads what it writes.
inline Ran Run(const std::vector<std::string>& argv, const Environment& environment = {},
               std::chrono::milliseconds limit = 30s)
{
    Ran ran;
    for (const std::string& argument : argv) ran.command += (ran.command.empty() ? "" : " ") + argument;
    int output[2], errors[2];
    if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(errors, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for " << ran.command << ": " << std::strerror(errno);
        return ran;
    }
    Process process = Process::Start(argv, environment, "/dev/null", {{1, output[1]}, {2, errors[1]}});
    ::close(output[1]);
    ::close(errors[1]);
    pollfd pipes[2] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    std::string* into[2] = {&ran.output, &ran.errors};
    const auto end = std::chrono::steady_clock::now() + limit;
    for (int open = 2; open > 0;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left <= 0ms) {
            ran.timedOut = true;
            break;
        }
        if (::poll(pipes, 2, int(left.count())) < 0) continue;  // a signal: poll again
        for (int i = 0; i < 2; ++i) {
            if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(pipes[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, std::size_t(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(pipes[i].fd);
                pipes[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& pipe : pipes)
        if (pipe.fd >= 0) ::close(pipe.fd);
    // Its pipes closed, it is ending: given the time left to end of itself.
    if (!ran.timedOut) process.EndsWithin(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()));
    process.End(0ms);
    ran.how = process.How();
    ran.status = process.Status();
    return ran;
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

// The first whole line of a file, once one is written.
inline std::optional<std::string> FirstLine(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || in.eof()) return std::nullopt;
    return line;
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
