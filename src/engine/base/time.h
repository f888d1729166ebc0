#pragma once

#include <cstdint>
#include <functional>

/// Every clock of the game. Nothing else asks the system for the time.
namespace quintaro::Time {

inline constexpr int kFramesPerSecond = 60;
/// The real length of every frame.
inline constexpr float kStep = 1.0f / kFramesPerSecond;
/// A wait that ends this close after a frame ends in that frame, so that 0.5 s is 30 frames and not 31.
inline constexpr double kTolerance = 1e-5;

int64_t Frame();
/// Seconds of game time in this frame: `kStep` times the scale.
float Delta();
/// Seconds of game time since the start.
double Game();
/// Seconds since the start, whatever the scale.
double Real();
/// The local wall clock, read as seconds since 1 January 1970 with no time zone.
double LocalSeconds();

float Scale();
void SetScale(float scale);

/// For whoever runs the frames.
void SetWallClock(std::function<double()> localSeconds);
double SystemLocalSeconds();
void Advance();

}  // namespace quintaro::Time
