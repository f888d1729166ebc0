#pragma once

#include <string_view>

#include "core/save/skins.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The skill kind whose character stands in where a level has no skill.
inline constexpr int kDefaultHeroSkill = 12;

/// One of the six characters.
struct Hero {
    RoleType role;
    /// The letter that names the pictures in its colour.
    char hue;
    /// The picture of what its skill does.
    const char* skillIcon;
    /// The skill kind by which the voice events know it.
    int voice;
};

/// The character of a skill kind; the red one for a kind that has none.
const Hero& HeroOfSkill(int skillIndex);
inline RoleType RoleOfSkill(int skillIndex) {
    return HeroOfSkill(skillIndex).role;
}

/// Turns a skeleton into the character of a skill kind, in the skin the player chose for it. Clears its tracks.
void DressHero(Skeleton& skeleton, int skillIndex);

/// Spawns the sparkle that the finest skin adds at the clip events "tongyong_TZ" and "tongyong_RC".
void PlaySkinEffect(Skeleton& skeleton, RoleType role, std::string_view event);

}  // namespace quintaro
