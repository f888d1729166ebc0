#include "core/save/saved_key.h"

#include "core/util/wall_clock.h"
#include "engine/base/strings.h"
#include "engine/io/prefs.h"

namespace quintaro::saved {

int Read(std::string_view key, int fallback) {
    return Prefs().GetInt(key, fallback);
}

float Read(std::string_view key, float fallback) {
    return Prefs().GetFloat(key, fallback);
}

bool Read(std::string_view key, bool fallback) {
    return Prefs().GetInt(key, fallback) != 0;
}

std::int64_t Read(std::string_view key, std::int64_t fallback) {
    // No clock reaches this, and sums of such stamps stay in range.
    constexpr std::int64_t kLargestStamp = 1'000'000'000'000'000;
    const std::optional<std::int64_t> stamp = ParseInt64(Prefs().GetString(key));
    return stamp && *stamp >= -kLargestStamp && *stamp <= kLargestStamp ? *stamp : fallback;
}

std::string Read(std::string_view key, std::string_view fallback) {
    return Prefs().GetString(key, fallback);
}

void Write(std::string_view key, int value) {
    Prefs().SetInt(key, value);
}

void Write(std::string_view key, float value) {
    Prefs().SetFloat(key, value);
}

void Write(std::string_view key, bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
}

void Write(std::string_view key, std::int64_t value) {
    Prefs().SetString(key, std::to_string(value));
}

void Write(std::string_view key, std::string_view value) {
    Prefs().SetString(key, std::string(value));
}

void Delete(std::string_view key) {
    Prefs().Delete(key);
}

namespace {

/// Longer than any event, offer, cooldown or bought time of the game.
constexpr int kLongestDays = 366;

/// Where a moment found far ahead of the clock is kept while the clock stands behind it.
std::string AsideKey(std::string_view key) {
    return std::string(key).append("_Ahead");
}

template <class Moment>
Moment ReadNotFarAhead(std::string_view key, Moment fallback, Moment now, Moment longest) {
    Moment stored = Read(key, fallback);
    const std::string aside = AsideKey(key);
    if (Prefs().Has(aside)) {
        // The clock has come back to the moment kept aside: it counts again, unless a later one was stored since.
        if (const Moment kept = Read(aside, fallback); kept <= now) {
            Delete(aside);
            if (kept > stored) Write(key, stored = kept);
        }
    }
    if (stored <= now + longest) return stored;
    // Written while the clock stood far ahead, or read while it is turned far back: which, only the clock's next steps
    // tell. What it times runs from now, and the moment is kept aside, so that a clock put right pays nothing twice.
    if (!Prefs().Has(aside) || Read(aside, fallback) < stored) Write(aside, stored);
    Write(key, now);
    return now;
}

}  // namespace

int ReadMoment(std::string_view key, int fallbackDay) {
    return ReadNotFarAhead(key, fallbackDay, M_Functions::GetTodaysDate(), kLongestDays);
}

std::int64_t ReadMoment(std::string_view key, std::int64_t fallbackStamp) {
    return ReadNotFarAhead(key, fallbackStamp, M_Functions::GetTimeStampToInt64(),
                           std::int64_t{kLongestDays} * kSecondsPerDay);
}

void DeleteMoment(std::string_view key) {
    Delete(key);
    Delete(AsideKey(key));
}

}  // namespace quintaro::saved
