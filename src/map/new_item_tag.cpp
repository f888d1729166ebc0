/*
 * Shows a picture in a bubble that grows to full size and later bursts, which ends the tag. At a
 * level that hands over, the picture is passed to the top bar before the tag is destroyed.
 */
#include "map/new_item_tag.h"

#include "core/save/progress.h"
#include "core/sound/level_sounds.h"
#include "core/tuning/map_sources.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "map/top_bar.h"

namespace quintaro {

REGISTER_COMPONENT(NewItemInMap);

namespace {

constexpr float kMoveInSeconds = 0.6f;
constexpr float kCrossFadeSeconds = 0.1f;
constexpr float kSoundSeconds = 0.2f;

}  // namespace

bool NewItemInMap::HandsOverAt(int level) {
    return level == Vals::Inst()._goldenPigLevel || level == Map_Sources::Inst().GetLevel(Map_Sources::kCalendarPair);
}

void NewItemInMap::Bind(Binder& bind) {
    bind.Field("_Icon", _Icon);
    bind.Field("_anim", _anim);
    bind.Field("_animBreak", _animBreak);
}

void NewItemInMap::SetIcon(Picture icon) {
    _Icon->picture = icon;
}

void NewItemInMap::NewItemMoveIn() {
    tween::Scale(object(), 1, kMoveInSeconds).SetEase(_moveInCurve);
}

Routine NewItemInMap::Burst() {
    const bool handsOver = HandsOverAt(M_GameData::getLastLevel());
    const char* clip = handsOver ? "NewItemInMap_JumpOut_UI" : "NewItemInMap_JumpOut";
    _animBreak->SetActive(true);
    _anim->CrossFade(clip, kCrossFadeSeconds);
    delayCall(this, kSoundSeconds, [] { LevelSounds::PlayAudio(M_AudioName::Cover_in); });
    // The wait lasts the whole length of the clip chosen above, counted from the start of the
    // cross-fade; the sound falls 0.2 seconds into it.
    co_await Seconds(_anim->ClipLength(clip));

    _anim->Stop();
    // Must come before Destroy: TakeIcon gets the icon while the tag still exists, and on its
    // ordinary path moves it under the bar.
    if (handsOver) HeadInMap::Instance->TakeIcon(_Icon->object());
    Destroy(object());
}

}  // namespace quintaro
