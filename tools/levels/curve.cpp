#include "curve.h"

#include <algorithm>
#include <cmath>

namespace quintaro::levels {
namespace {

// Ordinary levels ease down from the first to the last aim over these levels, and stay there.
constexpr int kFirstOrdinaryLevel = 61;
constexpr int kLevelOfLastAim = 1500;
constexpr float kFirstAim = 70;
constexpr float kLastAim = 50;
/// A chapter's first level is this much above the trend, its last as much below.
constexpr float kChapterSwing = 3;
/// What the level after a hard one gives back.
constexpr int kRelease = 8;
/// Half the width of an ordinary band: tuning confirms a level on enough games to know its rate to about three points,
/// and a player meets the chapter's swing only when the levels keep close to their aims.
constexpr int kHalfBand = 8;
/// An event's levels are tuned as before, on fewer games, and are met one at a time rather than as a curve.
constexpr int kEventHalfBand = 16;
constexpr int kHighestOrdinary = 95;
/// As the map's first ordinary levels, since every player above an event's unlock level meets them.
constexpr int kEventAim = static_cast<int>(kFirstAim);

int OrdinaryAim(const Place& place) {
    const float progress = std::clamp(
        static_cast<float>(place.level - kFirstOrdinaryLevel) / (kLevelOfLastAim - kFirstOrdinaryLevel), 0.0f, 1.0f);
    const float trend = kFirstAim + (kLastAim - kFirstAim) * progress;
    const float inChapter = static_cast<float>((place.level - 1) % kChapterLength) / (kChapterLength - 1);
    const float swing = kChapterSwing * (1 - 2 * inChapter);
    return static_cast<int>(std::lround(trend + swing)) + (place.followsHard ? kRelease : 0);
}

}  // namespace

Band BandOf(const Place& place) {
    switch (place.role) {
        case Role::FirstSteps: return {90, 100, 100};
        case Role::Teaching: return {60, 92, 100};
        case Role::Hard: return {10, 22, 35};
        case Role::Event: return {kEventAim - kEventHalfBand, kEventAim, kEventAim + kEventHalfBand};
        case Role::Ordinary: break;
    }
    const int aim = OrdinaryAim(place);
    return {aim - kHalfBand, aim, std::min(aim + kHalfBand, kHighestOrdinary)};
}

}  // namespace quintaro::levels
