#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace quintaro {

/// A sound that was started. Everything on it is harmless once it has ended.
class SoundHandle {
public:
    SoundHandle() = default;
    SoundHandle(std::string event, int voice) : event_(std::move(event)), voice_(voice) {}

    /// Goes over to the sound of another value of the event's parameter.
    void SetParameter(float value);
    void Stop();

private:
    std::string event_;
    int voice_ = 0;
};

/// Sounds and music. An event is named by the last part of its path ("event:/UI/Combo" is "Combo"); where it has a
/// parameter, the value picks one of its sounds. Without a sound device all of this is silent.
namespace Audio {

/// Without a value for the parameter, an event that has a sound of its own for that plays it.
SoundHandle Play(std::string_view event, std::optional<float> parameter = {});
SoundHandle Loop(std::string_view event);

/// Fades over to the looping tune of that event and parameter; does nothing when it is playing already.
void PlayMusic(std::string_view event, float parameter = 0);
void StopMusic();

bool HasEvent(std::string_view event);
/// The resource path of the sound that the event plays for that value of its parameter, or null when it has none.
const std::string* FileOf(std::string_view event, std::optional<float> parameter = {});

/// How the mixer shares itself out. It adds its voices without a limiter, so the sounds are made for these gains.
namespace Mixing {

inline constexpr int kSampleRate = 44100;
inline constexpr int kVoices = 24;
/// What a sound effect and the music are multiplied by in the mix.
inline constexpr float kEffectGain = 5.0f / 8;
inline constexpr float kMusicGain = 3.0f / 8;

/// Whether one more copy of a sound starts, `sinceLastStart` seconds after the last one and with `copiesPlaying` of
/// it still sounding. Copies that start together would only make it louder.
bool TakesCopy(double sinceLastStart, int copiesPlaying);

/// Keeps the mixer at the pace of playback. A sound card takes what is mixed only as it plays it, and so holds the
/// mixer back; a device that plays nowhere takes it at once, and the mixer would then decode and mix as fast as it
/// can. Once the sound mixed lies more than `kBuffersAhead` buffers ahead of the clock, the mixer waits.
class Pace {
public:
    static constexpr int kBuffersAhead = 4;

    /// As `seconds` of sound have been mixed, at `now` seconds: how long to wait before handing them over.
    double WaitFor(double now, double seconds);

private:
    /// When the sound mixed so far will have played.
    double due_ = 0;
    /// When the last buffer was handed over.
    double handedOver_ = -1e9;
};

/// Calls into the mixer from the game's thread. Nearly every one locks the device, which the sound thread holds while
/// it mixes and while it keeps the pace. At a device that never blocks, that thread lets go of the lock only for a
/// moment between buffers and takes it back before a caller waiting for it has woken, so that one call could wait a
/// tenth of a second, and the first level's entrance stood still for up to most of one as its sounds started. While the
/// sound thread keeps the pace, a call is handed over to it and run there, where the lock is held already; otherwise,
/// as at a sound card that holds the mixer back, it runs on its caller's thread.
class Errands {
public:
    /// A call handed over that the sound thread has not taken by then runs on its caller's thread after all, as the
    /// device has begun to hold that thread back: a device may take the first buffers at once and then block.
    static constexpr std::chrono::milliseconds kLongestHandOver{20};

    /// On the game's thread: runs `work`, and returns once it has run.
    void Run(const std::function<void()>& work);
    /// Before the sound thread stops serving: every call runs on its caller's thread from now on.
    void StopHandingOver();

    /// On the sound thread, with the device locked, as each buffer has been mixed: runs a call handed over, and keeps
    /// the pace until `until`, running the calls handed over meanwhile. The wait ends early for a call that runs on
    /// its caller's thread, which would wait for the lock.
    void KeepPace(std::chrono::steady_clock::time_point until);

private:
    void RunHandedOver(std::unique_lock<std::mutex>& held);
    bool Pending() const { return work_ != nullptr && !taken_; }

    std::mutex lock_;
    std::condition_variable handedOver_, done_;
    /// Handed over and not yet run, and whether the sound thread has begun to run it.
    const std::function<void()>* work_ = nullptr;
    bool taken_ = false;
    /// The sound thread waited at its last buffer, so that it serves soon: as it waits, or once it has mixed the next.
    bool keepingPace_ = false;
    bool handsOver_ = true;
    std::atomic<int> callersWaiting_ = 0;
};

}  // namespace Mixing

/// Raised with the event's name and parameter, none where it was played without one, for every sound and tune asked
/// for.
Signal<const std::string&, std::optional<float>>& OnPlayed();

/// For the window, once its first frame is shown: false when there is no sound device or library. Until then nothing
/// sounds, and the last tune asked for starts with the device.
bool OpenDevice();

}  // namespace Audio

}  // namespace quintaro
