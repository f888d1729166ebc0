#pragma once

#include <string>

#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/text/language_manager.h"
#include "core/text/language_util.h"

namespace quintaro {

/// The click that every button of a screen makes.
inline void PlayClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
}

/// A text in the player's language, by its id or by the key of its row.
inline std::string Words(LanguageText id) {
    return LanguageManager::GetGameText(id);
}
inline std::string Words(std::string_view key) {
    return LanguageUtil::instance().DirectGetByKey(key);
}

}  // namespace quintaro
