#pragma once

#include <optional>
#include <string>

#include "core/save/resource_types.h"
#include "core/save/saved_key.h"

/// Lives: one returns every half hour up to a limit. A level puts one at stake; a win releases it, and otherwise the
/// next refresh takes it.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt HeartLeft{"Dader3_HeartLeft"};
inline constexpr SavedFloat TimeStamp{"Dader3_TimeStamp"};
/// The same moment on the whole tick clock, unwrapped, so that a span of any length reads as it was.
inline constexpr SavedKey<std::int64_t> TimeStampLong{"Dader3_TimeStampLong", -1};
inline constexpr SavedInt Timer{"Dader3_Timer"};
inline constexpr SavedStamp UnlimitedLivesTimeStamp{"Dader3_UnlimitedLivesTimeStamp"};
inline constexpr SavedFlag HeartUse{"Dader3_HeartUse"};
inline constexpr SavedInt UnlimitedLivesTimeInSeconds{"Dader3_UnlimitedLivesTimeInSeconds"};
}  // namespace keys

inline constexpr int kLifeRefillSeconds = 1800;

/// 5, or 7 for a VIP player.
int GetHeartUpperLimitCount();
/// The lives held at the last refresh.
int getHeart();
inline void setHeart(int count) {
    keys::HeartLeft.Set(count);
}
/// Whether a life is at stake.
inline bool getHeartUse() {
    return keys::HeartUse.Get();
}
inline void setHeartUse(bool value) {
    keys::HeartUse.Set(value);
}
/// The seconds that were left to the next life at the last refresh.
inline int getTimer() {
    return keys::Timer.Get();
}
inline void setTimer(int seconds) {
    keys::Timer.Set(seconds);
}
/// The lives clock at the last refresh.
inline float getTimeStamp() {
    return keys::TimeStamp.Get();
}
inline void SetTimeStamp(float clock) {
    keys::TimeStamp.Set(clock);
}

/// Seconds since the year 1, modulo 10,000,000.
float LivesClock();
/// The seconds from one reading of the lives clock to another, also across its wrap: a span of more than half its
/// period reads as one the other way.
float LivesClockSpan(float from, float to);

/// The seconds from an earlier refresh, stamped on the lives clock and on the whole tick clock, to the last one: on the
/// whole clock where both moments have it, so that a span of any length reads as it was; else on the lives clock.
float SecondsToLastRefresh(float stamp, std::int64_t whole);

/// Takes a life left at stake and adds those regained since the last refresh.
void UpdateHeart();
/// One more life, up to the limit; false when the lives were already there, and nothing was added.
bool AddHeart();
/// Whether a level may start.
bool VerifyHeartSatisfy();
/// The last refresh of a run, which also schedules the lives-full notice.
void UpdateHeartAtQuit();

/// The first of these three to find that unlimited lives have run out ends them and refills the lives.
bool IsLifeUnlimited();
int GetLifeUnlimitedTimeLeft();
/// "HH:MM:SS"; nothing when lives are not unlimited.
std::optional<std::string> GetLifeUnlimitedTime();

/// Grants unlimited lives, on top of any that are left.
void SetUnlimitedLivesTimeStamp(int addSeconds, ResourceItemType source);
void AddUnlimitedLivesTime(int seconds);
/// The start and the length of the running period; the start is empty when none runs.
std::string GetUnlimitedLivesTimeStamp();
inline int GetUnlimitedLivesTime() {
    return keys::UnlimitedLivesTimeInSeconds.Get();
}
void ClearUnlimitedLivesTime();

}  // namespace quintaro::M_GameData
