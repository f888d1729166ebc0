/*
 * Plays one-shot sounds and keeps a list of tagged loops so that they can be stopped later by tag.
 * Names are cut to their last part before they reach the audio engine. The sound setting is
 * checked when a sound starts, not when a loop is stopped, so a loop begun before sound was
 * switched off can still be ended.
 */
#include "core/sound/level_sounds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/settings.h"
#include "engine/base/per_run.h"

namespace quintaro::LevelSounds {
namespace {

struct TaggedLoop {
    std::string tag;
    SoundHandle sound;
};

struct TaggedLoops : std::vector<TaggedLoop> {};

std::string_view EventOf(std::string_view name) {
    // "event:/ui/click" becomes "click"; a name without a slash stays whole, since npos + 1 is 0.
    return name.substr(name.rfind('/') + 1);
}

SoundHandle Play(std::string_view name, std::optional<float> value) {
    // Callers get an empty handle while sound is off.
    if (!M_GameData::getIsAudioOpen()) return {};
    return Audio::Play(EventOf(name), value);
}

}  // namespace

SoundHandle PlayAudio(std::string_view name) {
    return Play(name, {});
}

SoundHandle PlayAudio(std::string_view name, std::string_view, float value) {
    return Play(name, value);
}

void PlayTagAudio(std::string_view name, std::string_view tag) {
    // Nothing is listed either, so a later stop for this tag finds no entry from this call.
    if (!M_GameData::getIsAudioOpen()) return;
    PerRun<TaggedLoops>().push_back({std::string(tag), Audio::Loop(EventOf(name))});
}

void StopTagAudio(std::string_view tag) {
    TaggedLoops& loops = PerRun<TaggedLoops>();
    const auto loop = std::ranges::find(loops, tag, &TaggedLoop::tag);
    if (loop == loops.end()) return;
    loop->sound.Stop();
    // Removed so that the next stop of the same tag reaches the next loop and not this one again.
    loops.erase(loop);
}

}  // namespace quintaro::LevelSounds
