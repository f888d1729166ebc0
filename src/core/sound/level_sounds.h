#pragma once

#include <string_view>

#include "core/sound/audio_names.h"
#include "engine/audio/audio.h"

/// The one player of sound effects. Every request is dropped while the player has sound switched off.
namespace quintaro::LevelSounds {

/// Plays a sound event by its name in `M_AudioName`, or by a full "event:" path.
SoundHandle PlayAudio(std::string_view name);
/// The same with a value for the event's one parameter, such as ("explosion", 3). The parameter's name is only there
/// for the reader.
SoundHandle PlayAudio(std::string_view name, std::string_view parameter, float value);

/// Loops a sound until its tag is stopped, also across scenes.
void PlayTagAudio(std::string_view name, std::string_view tag);
/// Stops the oldest loop of that tag, if there is one.
void StopTagAudio(std::string_view tag);

}  // namespace quintaro::LevelSounds
