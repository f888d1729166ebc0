#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/base/errors.h"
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
    Signal<const std::string&, float> onPlayed;
};

class Device {
public:
    ~Device() {
        if (!open_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_FreeMusic(std::exchange(music_, nullptr));
        for (const auto& [path, sound] : sounds_) Mix_FreeChunk(sound.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(Audio::Mixing::kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
        if (!open_) return false;
        Mix_AllocateChannels(kVoices);
        Mix_Volume(-1, kVoiceVolume);
        Mix_VolumeMusic(kMusicVolume);
        App::OnPause().Connect(LastingOwner(), [](bool paused) {
            paused ? Mix_Pause(-1) : Mix_Resume(-1);
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        });
        App::OnReplies().Connect(LastingOwner(), [] { PerRun<Device>().StartTuneWhenQuiet(); });
        return true;
    }

    /// Answers a number by which the voice can be stopped, or 0.
    int Play(const std::string& path, bool loop) {
        if (!open_) return 0;
        Sound& sound = sounds_[path];
        if (!sound.chunk) sound.chunk = Mix_LoadWAV(Resources::Locate(path)->c_str());
        if (!sound.chunk) Fail("cannot read {}: {}", path, Mix_GetError());
        if (!loop && !Audio::Mixing::TakesCopy(Time::Real() - sound.lastStart, VoicesOf(sound))) return 0;
        sound.lastStart = Time::Real();
        const int channel = Mix_PlayChannel(-1, sound.chunk, loop ? -1 : 0);
        return channel < 0 ? 0 : voices_[channel] = ++lastVoice_;
    }

    void Stop(int voice) {
        const auto channel = std::ranges::find(voices_, voice);
        if (voice != 0 && channel != voices_.end())
            Mix_FadeOutChannel(channel - voices_.begin(), kStopFadeMilliseconds);
    }

    /// Fades the tune that plays out and then the one asked for in. An empty path is silence.
    void PlayMusic(const std::string& path) {
        if (!open_ || std::exchange(tune_, path) == path) return;
        if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(kMusicFadeOutMilliseconds);
        tuneWaits_ = true;
        StartTuneWhenQuiet();
    }

    /// Once in every frame. The mixer would hold up the caller until a fade-out ends, so the next tune waits for it.
    void StartTuneWhenQuiet() {
        if (!tuneWaits_ || Mix_PlayingMusic()) return;
        tuneWaits_ = false;
        Mix_FreeMusic(std::exchange(music_, tune_.empty() ? nullptr : Mix_LoadMUS(Resources::Locate(tune_)->c_str())));
        if (music_) Mix_FadeInMusic(music_, -1, kMusicFadeMilliseconds);
    }

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        double lastStart = -1;
    };

    static int VoicesOf(const Sound& sound) {
        int count = 0;
        for (int channel = 0; channel < kVoices; ++channel)
            count += Mix_Playing(channel) && Mix_GetChunk(channel) == sound.chunk;
        return count;
    }

    bool open_ = false;
    std::map<std::string, Sound> sounds_;
    std::array<int, kVoices> voices_{};
    int lastVoice_ = 0;
    Mix_Music* music_ = nullptr;
    std::string tune_;
    bool tuneWaits_ = false;
};

std::string_view NameOf(std::string_view event) {
    return event.substr(event.rfind('/') + 1);
}

/// Tells the listeners, and answers the event's file for that value.
const std::string* Announce(std::string_view event, std::optional<float> parameter) {
    PerRun<Catalogue>().onPlayed(std::string(NameOf(event)), parameter.value_or(0));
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

Signal<const std::string&, float>& Audio::OnPlayed() {
    return PerRun<Catalogue>().onPlayed;
}

bool Audio::OpenDevice() {
    return PerRun<Device>().Open();
}

}  // namespace quintaro
