/*
 * Takes times and memory figures from the system for the benchmarks: from POSIX clocks, from the
 * /proc files of this process, and from the usage that the kernel reports for a child that has
 * ended. Times come out in milliseconds and memory in megabytes. Stopwatch reads a wall clock and
 * a processor clock together at its start, and its methods subtract those readings from fresh
 * ones. RunProgram uses one for the wall times of a child, but has its processor time and memory
 * from wait4.
 */
#include "gauges.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/errors.h"

namespace quintaro::bench {
namespace {

// On Linux both /proc/self/status and ru_maxrss count in units of 1024 bytes.
constexpr double kKilobytesPerMegabyte = 1024;

double MillisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The field carries its colon, as the word in the file does. The number is read only after
        // a match; if that fails, the stream ends the loop and the call throws.
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / kKilobytesPerMegabyte;
    }
    Fail("the system does not tell {}", field);
}

}  // namespace

Stopwatch::Stopwatch()
    : clockAtStart_(MillisecondsOn(CLOCK_MONOTONIC)), workAtStart_(MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID)) {}

double Stopwatch::Elapsed() const {
    return MillisecondsOn(CLOCK_MONOTONIC) - clockAtStart_;
}

// Sums over threads, so two busy ones can make this grow twice as fast as Elapsed.
double Stopwatch::Worked() const {
    return MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - workAtStart_;
}

// The first match in directory order wins. Linux keeps at most 15 characters of a thread's name,
// so a longer prefix finds nothing.
std::optional<double> ThreadMilliseconds(std::string_view namePrefix) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string taskName;
        if (!std::getline(comm, taskName) || !taskName.starts_with(namePrefix)) continue;
        std::ifstream stat(task.path() / "stat");
        const std::string line((std::istreambuf_iterator<char>(stat)), {});
        // The fields after the name, which ends at the last parenthesis; the 12th and 13th of them are the user and
        // system time in clock ticks.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        for (int i = 0; i < 11; ++i) fields >> field;
        double user = 0, system = 0;
        if (!(fields >> user >> system)) return std::nullopt;
        // At 100 ticks a second, 7 user and 3 system ticks make 100 ms.
        return (user + system) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return std::nullopt;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Rounds to the nearest rank and never averages: of 4 samples the median is index 2, the upper
    // of the middle two.
    return samples.at(static_cast<size_t>(share * (samples.size() - 1) + 0.5));
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

void AwaitDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading back a single pixel makes SDL send its queued draw calls and wait for their result.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

ProgramCost RunProgram(const std::string& name, std::vector<std::string> arguments) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // What the program writes comes through a pipe, so that its first word can be timed.
    int words[2];
    if (pipe(words) != 0) Fail("cannot make a pipe for {}", program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, words[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, words[0]);

    const Stopwatch watch;
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, a program that says nothing would never bring the
    // read below to its end.
    close(words[1]);
    char word = 0;
    while (spawned && read(words[0], &word, 1) < 0 && errno == EINTR) {
    }
    const double firstWord = watch.Elapsed();
    close(words[0]);
    int status = 0;
    rusage usage{};
    // A zero status means a normal exit with code 0; a signal or another code gives a different
    // one.
    if (!spawned || wait4(child, &status, 0, &usage) != child || status != 0) Fail("{} failed", program);
    const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return {watch.Elapsed(), firstWord, usage.ru_maxrss / kKilobytesPerMegabyte,
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

}  // namespace quintaro::bench
