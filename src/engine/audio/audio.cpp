#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <chrono>
#include <map>

#include "engine/base/errors.h"
#include "engine/base/loaded_library.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/io/resources.h"
#include "engine/scene/app.h"

namespace quintaro {
namespace {

using Audio::Mixing::kVoices;

constexpr int kBufferSamples = 1024;
constexpr int kVoiceVolume = static_cast<int>(MIX_MAX_VOLUME * Audio::Mixing::kEffectGain);
constexpr int kMusicVolume = static_cast<int>(MIX_MAX_VOLUME * Audio::Mixing::kMusicGain);
constexpr int kMostVoicesOfOneSound = 3;
/// Copies of one sound that start closer together than this would only make it louder.
constexpr double kLeastRepeatSeconds = 0.045;
constexpr int kMusicFadeMilliseconds = 600;
/// A tune that stopped dead in the middle of a wave would click.
constexpr int kMusicFadeOutMilliseconds = 250;
constexpr int kStopFadeMilliseconds = 60;

/// The sounds of one event: "sounds/<event>.ogg", and "sounds/<event>.<value>.ogg" for values of its parameter.
struct EventSounds {
    std::string plain;
    std::map<int, std::string> byValue;
};

struct Catalogue {
    Catalogue() {
        for (const std::string& path : Resources::List("sounds", ".ogg")) {
            const std::filesystem::path stem = std::filesystem::path(path).stem();
            const std::string extension = stem.extension();
            EventSounds& sounds = events[stem.stem()];
            if (extension.empty())
                sounds.plain = path;
            else
                sounds.byValue[ParseInt(extension.substr(1)).value_or(0)] = path;
        }
    }

    std::map<std::string, EventSounds, std::less<>> events;
    Signal<const std::string&, std::optional<float>> onPlayed;
};

/// The mixer, and the many decoders and synthesisers that it brings, are loaded when the device opens, after the first
/// frame: loading them with the program made the start slower.
struct Mixer {
    // Before the functions, which are looked up in it.
    LoadedLibrary library{"libSDL2_mixer-2.0.so.0"};

    static const Mixer& Get() {
        static const Mixer mixer;
        return mixer;
    }

#define QUINTARO_MIX(name) \
    decltype(&Mix_##name) name = library.loaded() ? library.Find<decltype(&Mix_##name)>("Mix_" #name) : nullptr
    QUINTARO_MIX(OpenAudio);
    QUINTARO_MIX(CloseAudio);
    QUINTARO_MIX(AllocateChannels);
    QUINTARO_MIX(Volume);
    QUINTARO_MIX(VolumeMusic);
    QUINTARO_MIX(LoadWAV);
    QUINTARO_MIX(FreeChunk);
    QUINTARO_MIX(PlayChannel);
    QUINTARO_MIX(FadeOutChannel);
    QUINTARO_MIX(HaltChannel);
    QUINTARO_MIX(Playing);
    QUINTARO_MIX(GetChunk);
    QUINTARO_MIX(Pause);
    QUINTARO_MIX(Resume);
    QUINTARO_MIX(LoadMUS);
    QUINTARO_MIX(FreeMusic);
    QUINTARO_MIX(FadeInMusic);
    QUINTARO_MIX(FadeOutMusic);
    QUINTARO_MIX(FadingMusic);
    QUINTARO_MIX(HaltMusic);
    QUINTARO_MIX(PlayingMusic);
    QUINTARO_MIX(PauseMusic);
    QUINTARO_MIX(ResumeMusic);
    QUINTARO_MIX(QuerySpec);
    QUINTARO_MIX(SetPostMix);
#undef QUINTARO_MIX
};

/// ALSA tells standard error in many lines of its own that there is no sound card. While the device opens it is
/// silenced, and the game says so once, in its own words.
class QuietAlsa {
public:
    QuietAlsa() {
        if (setHandler_) setHandler_(&Ignore);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);
    }

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    // Loaded only where SDL would load it too; a system without it has nothing to silence.
    LoadedLibrary library_{"libasound.so.2"};
    SetHandler setHandler_ = library_.loaded() ? library_.Find<SetHandler>("snd_lib_error_set_handler") : nullptr;
};

class Device {
public:
    ~Device() {
        if (!open_) return;
        Call([this](const Mixer& mix) {
            // The mixer keeps the hook past its closing.
            mix.SetPostMix(nullptr, nullptr);
            mix.HaltChannel(-1);
            mix.HaltMusic();
            mix.FreeMusic(std::exchange(music_, nullptr));
            for (const auto& [path, sound] : sounds_) mix.FreeChunk(sound.chunk);
        });
        // Without the hook the sound thread serves no more; closing, which waits for that thread to end, runs here.
        errands_.StopHandingOver();
        Call([](const Mixer& mix) { mix.CloseAudio(); });
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (open_) return true;
        const Mixer& mixer = Mixer::Get();
        if (!mixer.library.loaded()) {
            Log::Warning("the sound library cannot be loaded: {}", mixer.library.error());
            return false;
        }
        mix_ = &mixer;
        Call([this](const Mixer& mix) {
            const QuietAlsa quiet;
            open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                    mix.OpenAudio(Audio::Mixing::kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
            if (open_ && mix.QuerySpec(&rate_, &format_, &channels_) == 1) mix.SetPostMix(&Device::Paced, this);
        });
        if (!open_) return false;
        Call([](const Mixer& mix) {
            mix.AllocateChannels(kVoices);
            mix.Volume(-1, kVoiceVolume);
            mix.VolumeMusic(kMusicVolume);
        });
        App::OnPause().Connect(LastingOwner(), [this](bool paused) {
            Call([paused](const Mixer& mix) {
                paused ? mix.Pause(-1) : mix.Resume(-1);
                paused ? mix.PauseMusic() : mix.ResumeMusic();
            });
        });
        App::OnReplies().Connect(LastingOwner(), [] { PerRun<Device>().StartTuneWhenQuiet(); });
        // The tune asked for before the device was open.
        tuneWaits_ = !tune_.empty();
        StartTuneWhenQuiet();
        return true;
    }

    /// Answers a number by which the voice can be stopped, or 0.
    int Play(const std::string& path, bool loop) {
        if (!open_) return 0;
        Sound& sound = sounds_[path];
        if (!sound.chunk) {
            const std::string file = Resources::Locate(path)->string();
            // SDL keeps an error for each thread.
            std::string error;
            Call([&](const Mixer& mix) {
                sound.chunk = mix.LoadWAV(file.c_str());
                if (!sound.chunk) error = SDL_GetError();
            });
            if (!sound.chunk) Fail("cannot read {}: {}", path, error);
        }
        const double now = Time::Real();
        bool takes = true;
        int channel = -1;
        Call([&](const Mixer& mix) {
            takes = loop || Audio::Mixing::TakesCopy(now - sound.lastStart, VoicesOf(mix, sound));
            if (takes) channel = mix.PlayChannel(-1, sound.chunk, loop ? -1 : 0);
        });
        if (!takes) return 0;
        sound.lastStart = now;
        return channel < 0 ? 0 : voices_[channel] = ++lastVoice_;
    }

    void Stop(int voice) {
        const auto channel = std::ranges::find(voices_, voice);
        if (voice == 0 || channel == voices_.end()) return;
        Call([index = static_cast<int>(channel - voices_.begin())](const Mixer& mix) {
            mix.FadeOutChannel(index, kStopFadeMilliseconds);
        });
    }

    /// Fades the tune that plays out and then the one asked for in. An empty path is silence.
    /// Until the device is open, the tune is only remembered.
    void PlayMusic(const std::string& path) {
        if (std::exchange(tune_, path) == path || !open_) return;
        Call([](const Mixer& mix) {
            if (mix.FadingMusic() != MIX_FADING_OUT) mix.FadeOutMusic(kMusicFadeOutMilliseconds);
        });
        tuneWaits_ = true;
        StartTuneWhenQuiet();
    }

    /// Once in every frame. The mixer would hold up the caller until a fade-out ends, so the next tune waits for it.
    void StartTuneWhenQuiet() {
        if (!tuneWaits_) return;
        bool playing = false;
        Call([&](const Mixer& mix) { playing = mix.PlayingMusic(); });
        if (playing) return;
        tuneWaits_ = false;
        const std::string file = tune_.empty() ? "" : Resources::Locate(tune_)->string();
        Call([&](const Mixer& mix) {
            mix.FreeMusic(std::exchange(music_, file.empty() ? nullptr : mix.LoadMUS(file.c_str())));
            if (music_) mix.FadeInMusic(music_, -1, kMusicFadeMilliseconds);
        });
    }

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        double lastStart = -1;
    };

    /// The only way to the mixer, for the game's thread.
    void Call(const std::function<void(const Mixer&)>& work) {
        errands_.Run([&] { work(*mix_); });
    }

    /// On the sound thread, once a buffer has been mixed, with the device locked.
    static void Paced(void* device, Uint8*, int bytes) {
        auto& self = *static_cast<Device*>(device);
        const int frameBytes = SDL_AUDIO_BITSIZE(self.format_) / 8 * self.channels_;
        const double seconds =
            frameBytes > 0 && self.rate_ > 0 ? static_cast<double>(bytes) / frameBytes / self.rate_ : 0;
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        // A buffer of a format the pace cannot time is only served.
        const double wait = seconds > 0 ? self.pace_.WaitFor(now, seconds) : 0;
        using Clock = std::chrono::steady_clock;
        self.errands_.KeepPace(Clock::now() +
                               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait)));
    }

    static int VoicesOf(const Mixer& mix, const Sound& sound) {
        int count = 0;
        for (int channel = 0; channel < kVoices; ++channel)
            count += mix.Playing(channel) && mix.GetChunk(channel) == sound.chunk;
        return count;
    }

    const Mixer* mix_ = nullptr;
    bool open_ = false;
    std::map<std::string, Sound> sounds_;
    std::array<int, kVoices> voices_{};
    int lastVoice_ = 0;
    Mix_Music* music_ = nullptr;
    std::string tune_;
    bool tuneWaits_ = false;
    // As the device was opened; the pace belongs to the sound thread.
    int rate_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    Audio::Mixing::Pace pace_;
    Audio::Mixing::Errands errands_;
};

std::string_view NameOf(std::string_view event) {
    return event.substr(event.rfind('/') + 1);
}

/// Tells the listeners, and answers the event's file for that value.
const std::string* Announce(std::string_view event, std::optional<float> parameter) {
    PerRun<Catalogue>().onPlayed(std::string(NameOf(event)), parameter);
    const std::string* file = Audio::FileOf(event, parameter);
    if (!file) Errors::Report(fmt::format("there is no sound \"{}\"", event));
    return file;
}

SoundHandle Start(std::string_view event, std::optional<float> parameter, bool loop) {
    const std::string* path = Announce(event, parameter);
    return {std::string(event), path ? PerRun<Device>().Play(*path, loop) : 0};
}

}  // namespace

void SoundHandle::SetParameter(float value) {
    if (event_.empty()) return;
    Stop();
    *this = Audio::Play(std::string(event_), value);
}

void SoundHandle::Stop() {
    PerRun<Device>().Stop(std::exchange(voice_, 0));
}

SoundHandle Audio::Play(std::string_view event, std::optional<float> parameter) {
    return Start(event, parameter, false);
}

SoundHandle Audio::Loop(std::string_view event) {
    return Start(event, {}, true);
}

void Audio::PlayMusic(std::string_view event, float parameter) {
    if (const std::string* path = Announce(event, parameter)) PerRun<Device>().PlayMusic(*path);
}

void Audio::StopMusic() {
    PerRun<Device>().PlayMusic("");
}

bool Audio::HasEvent(std::string_view event) {
    return PerRun<Catalogue>().events.contains(NameOf(event));
}

/// Without a value, the event's own sound if it has one. Otherwise the file for the greatest value that is not above
/// the one given, or else for the least.
const std::string* Audio::FileOf(std::string_view event, std::optional<float> parameter) {
    const auto& events = PerRun<Catalogue>().events;
    const auto found = events.find(NameOf(event));
    if (found == events.end()) return nullptr;
    const EventSounds& sounds = found->second;
    if (sounds.byValue.empty() || (!parameter && !sounds.plain.empty())) return &sounds.plain;
    auto file = sounds.byValue.upper_bound(RoundToInt(parameter.value_or(0)));
    if (file != sounds.byValue.begin()) --file;
    return &file->second;
}

bool Audio::Mixing::TakesCopy(double sinceLastStart, int copiesPlaying) {
    return sinceLastStart >= kLeastRepeatSeconds && copiesPlaying < kMostVoicesOfOneSound;
}

double Audio::Mixing::Pace::WaitFor(double now, double seconds) {
    // A device that held the last buffer back for a while plays at its own pace, which may run a little ahead of
    // this clock: it is followed, so that the wait never starves it.
    const bool heldBack = now - handedOver_ >= seconds / 4;
    if (heldBack || due_ < now) due_ = now;
    // A wait cut short, for a call into the mixer, mixed ahead; the sound thread does not make up for it later by
    // falling silent for as long.
    due_ = std::min(due_ + seconds, now + (kBuffersAhead + 1) * seconds);
    const double wait = std::max(0.0, due_ - kBuffersAhead * seconds - now);
    handedOver_ = now + wait;
    return wait;
}

void Audio::Mixing::Errands::Run(const std::function<void()>& work) {
    std::unique_lock held(lock_);
    if (handsOver_ && keepingPace_) {
        // One at a time, should another thread call too.
        done_.wait(held, [this] { return work_ == nullptr; });
        work_ = &work;
        taken_ = false;
        handedOver_.notify_one();
        if (done_.wait_for(held, kLongestHandOver, [this] { return work_ == nullptr || taken_; }) || taken_) {
            done_.wait(held, [this] { return work_ == nullptr; });
            return;
        }
        // The device has begun to hold the sound thread back after all; while it does, the lock is mostly free.
        work_ = nullptr;
        done_.notify_all();
    }
    ++callersWaiting_;
    handedOver_.notify_one();
    held.unlock();
    work();
    // Without the lock, which the sound thread, no longer waiting, takes again and again meanwhile.
    --callersWaiting_;
}

void Audio::Mixing::Errands::StopHandingOver() {
    const std::lock_guard held(lock_);
    handsOver_ = false;
}

void Audio::Mixing::Errands::KeepPace(std::chrono::steady_clock::time_point until) {
    std::unique_lock held(lock_);
    keepingPace_ = std::chrono::steady_clock::now() < until;
    for (;;) {
        RunHandedOver(held);
        if (callersWaiting_ > 0) return;
        if (!handedOver_.wait_until(held, until, [this] { return Pending() || callersWaiting_ > 0; })) return;
    }
}

void Audio::Mixing::Errands::RunHandedOver(std::unique_lock<std::mutex>& held) {
    if (!Pending()) return;
    taken_ = true;
    const std::function<void()>& work = *work_;
    held.unlock();
    work();
    held.lock();
    work_ = nullptr;
    taken_ = false;
    done_.notify_all();
}

Signal<const std::string&, std::optional<float>>& Audio::OnPlayed() {
    return PerRun<Catalogue>().onPlayed;
}

bool Audio::OpenDevice() {
    return PerRun<Device>().Open();
}

}  // namespace quintaro
