#include "core/save/lives.h"

#include <algorithm>
#include <utility>

#include "core/save/adverts.h"
#include "core/save/run_state.h"
#include "core/save/signals.h"
#include "core/save/solo_event.h"
#include "core/save/vip.h"
#include "core/util/analytics_names.h"
#include "core/util/constants.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"
#include "engine/scene/app.h"

namespace quintaro::M_GameData {
namespace {

constexpr int kLivesLimit = 5;
constexpr int kVipLivesLimit = 7;
constexpr int kLivesClockPeriod = 10'000'000;
constexpr int kLongestUnlimitedSeconds = 100 * kSecondsPerDay;
constexpr int kNoticeLagSeconds = 180;
/// The longest span that the refill reads as it is: whole refill periods, of which a float holds every second, and far
/// more than the time in which the lives fill up.
constexpr std::int64_t kLongestRefillSpan = (std::int64_t{1} << 24) / kLifeRefillSeconds * kLifeRefillSeconds;

struct Refill {
    int count;
    /// Seconds to the next life.
    int timer;
};

/// Whether a moment on the whole tick clock is the one stamped on the lives clock: a save from before the whole clock
/// was kept, or one whose lives stamp was written alone, has none that matches.
bool IsSameMoment(std::int64_t whole, float stamp) {
    return whole >= 0 && static_cast<float>(whole % kLivesClockPeriod) == stamp;
}

/// The seconds from the last refresh to now: negative when the clock was turned back. The lives clock wraps every
/// 10,000,000 s (about 116 days), so the span is read from the whole tick clock saved beside it; a stamp without one
/// that matches is read on the lives clock alone.
float SecondsSinceRefresh(float stamp) {
    const std::int64_t whole = keys::TimeStampLong.Get();
    if (!IsSameMoment(whole, stamp)) return LivesClockSpan(stamp, LivesClock());
    const std::int64_t span = GetTimeLong() - whole;
    // Further back, only the place within a refill period tells the timer; further on, the lives are full.
    if (span < -kLongestRefillSpan) return static_cast<float>(-kLongestRefillSpan + span % kLifeRefillSeconds);
    return static_cast<float>(std::min(span, kLongestRefillSpan));
}

/// The seconds for which the next life has been on its way.
float RefillProgress() {
    const float stamp = SavedFloat{keys::TimeStamp.name, -1}.Get();
    // A player who has never been refreshed starts the wait now.
    if (!(stamp >= 0 && stamp < kLivesClockPeriod)) return 0;
    return SecondsSinceRefresh(stamp) +
           static_cast<float>(kLifeRefillSeconds - std::clamp(getTimer(), 0, kLifeRefillSeconds));
}

/// Stamps the refresh on the lives clock and, beside it, on the whole tick clock.
void StampRefresh() {
    const std::int64_t now = GetTimeLong();
    SetTimeStamp(static_cast<float>(now % kLivesClockPeriod));
    keys::TimeStampLong.Set(now);
}

Refill RefillFrom(int lives) {
    const float elapsed = RefillProgress();
    const float periods = elapsed / kLifeRefillSeconds;
    const float earned = static_cast<float>(lives) + (periods > 1 ? periods : 0);
    const int limit = GetHeartUpperLimitCount();
    if (earned > static_cast<float>(limit)) return {limit, kLifeRefillSeconds};

    const int timer = (kLifeRefillSeconds - static_cast<int>(elapsed) % kLifeRefillSeconds) % kLifeRefillSeconds;
    // A timer of 0 owes a life, and only a wait of exactly one period has not been paid yet.
    const bool owesLife = elapsed == kLifeRefillSeconds;
    return {static_cast<int>(earned), timer == 0 && !owesLife ? kLifeRefillSeconds : timer};
}

void ScheduleFullNotice() {
    const int laterLives = GetHeartUpperLimitCount() - getHeart() - 1;
    Signals().livesFullNoticeDue(laterLives * kLifeRefillSeconds + getTimer() + kNoticeLagSeconds);
}

void ReportWhenOutOfLives(int count) {
    const bool wasEmpty = std::exchange(State().IsHeartEmpty, count == 0);
    if (count == 0 && !wasEmpty) Signals().countEvent(M_Functions::Event_Count_OutOfHeart);
}

/// Ends a period that has run out.
int UnlimitedSecondsLeft() {
    const std::int64_t start = keys::UnlimitedLivesTimeStamp.Get();
    if (start == 0) return 0;
    const int length = GetUnlimitedLivesTime();
    const int left = M_Functions::SecondsLeftInWindow(start + length, length);
    if (left > 0) return left;
    if (length != 0) {
        ClearUnlimitedLivesTime();
        setHeart(GetHeartUpperLimitCount());
        UpdateHeart();
    }
    return 0;
}

void RefreshLivesAtQuit() {
    App::OnQuit().Connect(LastingOwner(), UpdateHeartAtQuit);
}

}  // namespace

float SecondsToLastRefresh(float stamp, std::int64_t whole) {
    const std::int64_t last = keys::TimeStampLong.Get();
    if (IsSameMoment(whole, stamp) && IsSameMoment(last, getTimeStamp())) return static_cast<float>(last - whole);
    return LivesClockSpan(stamp, getTimeStamp());
}

REGISTER_STARTUP(RefreshLivesAtQuit);

int GetHeartUpperLimitCount() {
    return IsVIPPlayer() ? kVipLivesLimit : kLivesLimit;
}

int getHeart() {
    return SavedInt{keys::HeartLeft.name, GetHeartUpperLimitCount()}.Get();
}

float LivesClock() {
    return static_cast<float>(GetTimeLong() % kLivesClockPeriod);
}

float LivesClockSpan(float from, float to) {
    const float span = to - from;
    return span < -kLivesClockPeriod / 2.0f ? span + kLivesClockPeriod : span;
}

void UpdateHeart() {
    const bool lostOne = getHeartUse();
    if (lostOne) SetActivityIsUseHeart(true);
    setHeartUse(false);

    const int limit = GetHeartUpperLimitCount();
    const int held = std::max(getHeart(), 0) - (lostOne ? 1 : 0);
    const Refill refill = held >= limit ? Refill{held, kLifeRefillSeconds} : RefillFrom(held);
    const int count = std::max(refill.count, M_Functions::IsTestMod() ? 1 : 0);
    setTimer(refill.timer);
    StampRefresh();
    setHeart(count);
    if (held >= limit) return;

    ReportWhenOutOfLives(count);
    if (count >= limit) return Signals().livesFullNoticeCancelled();
    if (lostOne) ScheduleFullNotice();
}

bool AddHeart() {
    UpdateHeart();
    const bool added = getHeart() < GetHeartUpperLimitCount();
    if (added) setHeart(getHeart() + 1);
    Signals().livesChanged();
    return added;
}

bool VerifyHeartSatisfy() {
    const int needed = getHeartUse() ? 2 : 1;
    return getHeart() > 1 || IsLifeUnlimited() || RefillFrom(getHeart()).count >= needed;
}

void UpdateHeartAtQuit() {
    UpdateHeart();
    if (getHeart() < GetHeartUpperLimitCount() - 1) ScheduleFullNotice();
}

bool IsLifeUnlimited() {
    return UnlimitedSecondsLeft() > 0;
}

int GetLifeUnlimitedTimeLeft() {
    return std::min(UnlimitedSecondsLeft(), kLongestUnlimitedSeconds);
}

std::optional<std::string> GetLifeUnlimitedTime() {
    const int left = UnlimitedSecondsLeft();
    if (left <= 0) return std::nullopt;
    return M_Functions::HoursMinutesSeconds(left);
}

void SetUnlimitedLivesTimeStamp(int addSeconds, ResourceItemType source) {
    AddUnlimitedLivesTime(addSeconds);
    keys::UnlimitedLivesTimeStamp.Set(M_Functions::GetTimeStampToInt64());
    Signals().resourceGained({ResourceType::InfiniteHeart, source, addSeconds, GetUnlimitedLivesTime()});
}

void AddUnlimitedLivesTime(int seconds) {
    keys::UnlimitedLivesTimeInSeconds.Set(seconds + GetLifeUnlimitedTimeLeft());
}

std::string GetUnlimitedLivesTimeStamp() {
    return SavedText{keys::UnlimitedLivesTimeStamp.name}.Get();
}

void ClearUnlimitedLivesTime() {
    keys::UnlimitedLivesTimeStamp.Delete();
    keys::UnlimitedLivesTimeInSeconds.Delete();
}

}  // namespace quintaro::M_GameData
