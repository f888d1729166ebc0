#pragma once

#include <string_view>

#include "core/sound/audio_names.h"

/// The one player of sound effects. Every request is dropped while the player has sound switched off.
namespace quintaro::LevelSounds {

/// Plays a sound event by its name in `M_AudioName`, or by a full "event:" path.
void PlayAudio(std::string_view name);
/// The same with one parameter, such as ("explosion", 3).
void PlayAudio(std::string_view name, std::string_view parameter, float value);

/// Loops the clip "LevelRes/Sounds/Audios/" + name until its tag is stopped, also across scenes.
void PlayTagAudio(std::string_view name, std::string_view tag);
/// Stops the oldest loop of that tag, if there is one.
void StopTagAudio(std::string_view tag);

}  // namespace quintaro::LevelSounds
