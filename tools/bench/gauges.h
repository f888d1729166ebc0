#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;

namespace quintaro::bench {

/// Measures from its construction on, in milliseconds.
class Stopwatch {
public:
    Stopwatch();

    double Elapsed() const;
    /// The processor time of all threads, which other programs disturb far less.
    double Worked() const;

private:
    double clockAtStart_;
    double workAtStart_;
};

/// The processor time that a thread of this process has taken so far, in milliseconds, found by the start of its name;
/// nothing without one.
std::optional<double> ThreadMilliseconds(std::string_view namePrefix);

/// The value below which `share` of the samples lie.
double Percentile(std::vector<double> samples, double share);
inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

double ResidentMegabytes();
double PeakMegabytes();

/// Returns when all that the renderer was told to draw has been drawn.
void AwaitDrawing(SDL_Renderer* renderer);

struct ProgramCost {
    /// From the start to the end.
    double milliseconds = 0;
    /// From the start to the program's first word on its standard output, or to its end if it says nothing.
    double firstWordMilliseconds = 0;
    double peakMegabytes = 0;
    /// Of all its threads.
    double processorMilliseconds = 0;
};

/// Runs a program that lies beside this one, to its end. Throws when it fails.
ProgramCost RunProgram(const std::string& name, std::vector<std::string> arguments = {});
inline constexpr const char* kBareWindowProgram = "quintaro-bare-window";

}  // namespace quintaro::bench
