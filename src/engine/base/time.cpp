/*
 * Counts frames and sums game time in per-run state, so a new run starts both at zero. `Advance`
 * moves them together, while real time is worked out from the frame count and ignores the scale.
 * After sixty frames at scale 0.5, `Real` gives 1 and `Game` about 0.5.
 */
#include "engine/base/time.h"

#include <chrono>
#include <ctime>

#include "engine/base/per_run.h"

namespace quintaro::Time {
namespace {

struct Clocks {
    int64_t frame = 0;
    double game = 0;
    float scale = 1;
    std::function<double()> wall = SystemLocalSeconds;
};

}  // namespace

int64_t Frame() {
    return PerRun<Clocks>().frame;
}

float Delta() {
    return kStep * Scale();
}

double Game() {
    return PerRun<Clocks>().game;
}

double Real() {
    return static_cast<double>(Frame()) / kFramesPerSecond;
}

double LocalSeconds() {
    return PerRun<Clocks>().wall();
}

float Scale() {
    return PerRun<Clocks>().scale;
}

void SetScale(float scale) {
    PerRun<Clocks>().scale = scale;
}

void SetWallClock(std::function<double()> localSeconds) {
    PerRun<Clocks>().wall = std::move(localSeconds);
}

double SystemLocalSeconds() {
    const double utc = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto whole = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset is the one in force at that moment, summer time included: two hours ahead of UTC
    // adds 7200.
    return utc + local.tm_gmtoff;
}

void Advance() {
    Clocks& clocks = PerRun<Clocks>();
    ++clocks.frame;
    clocks.game += static_cast<double>(clocks.scale) / kFramesPerSecond;
}

}  // namespace quintaro::Time
