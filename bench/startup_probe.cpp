// Times programs from exec to their first mapped window on the X display
// in $DISPLAY, with their resident memory at that moment, in alternating
// runs:  kubrin_startup_probe RUNS PROGRAM...
// A PROGRAM may start with settings of its environment, as env(1) takes
// them: "QT_SCALE_FACTOR=2 build/game/kubrin".
// Prints the median time, processor time (all its threads: on a shared
// machine it is less disturbed by waiting for a core), minor page faults
// and memory of each program, and their ratios to the first program's.
// Memory is read at the first show and again 0.4 s later, once the window
// has painted: a program may leave work for its first paint.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    double processorMilliseconds;
    long minorFaults;
    long residentKilobytes;
    long settledKilobytes;  // 0.4 s later
};

// All its threads, those that have already ended included.
double ProcessorMilliseconds(pid_t pid)
{
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) return -1;
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

// Of all its threads, those that have ended included: field 10 of its
// stat line, counted after the name, which may hold blanks.
long MinorFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number <= 10 && fields >> field; ++number) {}
    return fields ? std::stol(field) : -1;
}

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct Program {
    std::vector<std::string> settings;  // NAME=VALUE
    std::string file;
};

Program Parse(const std::string& text)
{
    Program program;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (program.file.empty() && word.find('=') != std::string::npos)
            program.settings.push_back(word);
        else
            program.file = word;
    }
    return program;
}

bool Measure(xcb_connection_t* connection, const Program& program, Sample& sample)
{
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        for (const std::string& setting : program.settings) putenv(const_cast<char*>(setting.c_str()));
        execl(program.file.c_str(), program.file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool mapped = false;
    while (!mapped) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (!event) return false;
        mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        free(event);
    }
    sample.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    sample.residentKilobytes = ResidentKilobytes(child);
    sample.minorFaults = MinorFaults(child);
    sample.processorMilliseconds = ProcessorMilliseconds(child);
    usleep(400'000);
    sample.settledKilobytes = ResidentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return true;
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::stoi(argv[1]);
    const std::vector<const char*> names(argv + 2, argv + argc);
    std::vector<Program> programs;
    for (const char* name : names) programs.push_back(Parse(name));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            Sample sample{};
            if (!Measure(connection, programs[p], sample)) return 1;
            samples[p].push_back(sample);
        }

    std::vector<double> times, processor;
    std::vector<long> faults, memory, settled;
    for (const auto& runsOfOne : samples) {
        std::vector<double> ms, cpu;
        std::vector<long> minor, kb, later;
        for (const Sample& s : runsOfOne) {
            ms.push_back(s.milliseconds);
            cpu.push_back(s.processorMilliseconds);
            minor.push_back(s.minorFaults);
            kb.push_back(s.residentKilobytes);
            later.push_back(s.settledKilobytes);
        }
        times.push_back(Median(ms));
        processor.push_back(Median(cpu));
        faults.push_back(Median(minor));
        memory.push_back(Median(kb));
        settled.push_back(Median(later));
    }
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("%-40s start %7.1f ms  cpu %7.1f ms  faults %6ld  resident %7ld kB  settled %7ld kB  ratio to "
                    "first: time %.2f, cpu %.2f, faults %.2f, memory %.2f, settled %.2f\n",
                    names[p], times[p], processor[p], faults[p], memory[p], settled[p], times[p] / times[0],
                    processor[p] / processor[0], double(faults[p]) / faults[0], double(memory[p]) / memory[0],
                    double(settled[p]) / settled[0]);
    xcb_disconnect(connection);
    return 0;
}
