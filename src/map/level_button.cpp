/*
 * Lays out a level's button from the save and opens it when its level is reached. A slot becomes a
 * level number counted over the whole game, LookNow picks one of three looks from the saved
 * progress, and Show applies it to the frame, lock, stars and beacon. While the save's flag for a
 * newly opened level is set, that level still looks locked. Unlock therefore relies on its caller
 * having cleared the flag, so that the same lookup now yields the current look.
 */
#include "map/level_button.h"

#include "core/save/chapters.h"
#include "core/save/progress.h"
#include "core/sound/level_sounds.h"
#include "core/tuning/map_sources.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "core/util/level_facts.h"
#include "engine/engine.h"
#include "map/maps_manager.h"
#include "map/new_item_tag.h"
#include "toolkit/tween/tween_component.h"

namespace quintaro {

REGISTER_COMPONENT(Map_BtnLevel);

namespace {

using namespace M_GameData;

/// By the button's place on its panel: further up the hill is further away.
constexpr std::array<float, 3> kNumberSizes{134, 130, 128};
constexpr float kEntranceDelay = 0.3f;
constexpr float kEntranceStagger = 0.03f;

void ShowAtNativeSize(Image& image, Picture picture) {
    image.picture = picture;
    image.SetNativeSize();
}

}  // namespace

void Map_BtnLevelCfg::Bind(Binder& bind) {
    bind.Field("_colorPassed", _colorPassed);
    bind.Field("_colorCur", _colorCur);
    bind.Field("_starSprGet", _starSprGet);
    bind.Field("_frameSprPassed", _frameSprPassed);
    bind.Field("_frameSprCur", _frameSprCur);
    bind.Field("_frameSprHardLevel_Lock", _frameSprHardLevel_Lock);
}

void Map_BtnLevel::Bind(Binder& bind) {
    bind.Field("_frame", _frame);
    bind.Field("_mapId", _mapId);
    bind.Field("_lock", _lock);
    bind.Field("_stars", _stars);
    bind.Field("_cfg", _cfg);
    bind.Field("_in", _in);
    bind.Field("_anim", _anim);
    bind.Field("beacon", beacon_);
    bind.Field("reach", reach_);
    bind.Field("unlockEffect", unlockEffect_);
    bind.Action("ButtonClick", &Map_BtnLevel::ButtonClick);
}

std::vector<Rect> Map_BtnLevel::Reach() const {
    std::vector<Rect> parts;
    for (const Ref<Object> part : reach_->children()) parts.push_back(part->worldRect());
    return parts;
}

void Map_BtnLevel::SetSlot(int slot) {
    // If 9 levels come before this chapter, slot 2 gives index 11 and level 12, whose number takes
    // size 11 % 3 = 2, that is 128.
    _index = slot + TotalLevelCountBefore(GameMapID());
    object()->name = fmt::format("Level{}", level());
    _mapId->SetNumber(level());
    _mapId->fontSize = kNumberSizes[_index % kNumberSizes.size()];

    const Look look = LookNow();
    Show(look);
    const bool justOpened = getIsOpenNewLevel();
    // While the flag is set, the newest level and those after it count as locked. They make an
    // entrance only if the newest level is the first of its map.
    if (look == Look::Locked && justOpened && IsFirstLevelInMap(getLastLevel())) PlayChapterEntrance();
    if (look == Look::Locked || (look == Look::Current && IsNewItemUnlock())) CheckNewItemTag();
}

Map_BtnLevel::Look Map_BtnLevel::LookNow() const {
    const int last = getLastLevel();
    // No further level can follow the game's last one, so a star on it is what tells passed from
    // current.
    const bool gameFinished = last == Vals::Inst()._totalLevelCount && getLevelStar(last) > 0;
    if (level() < last || gameFinished) return Look::Passed;
    return level() == last && !getIsOpenNewLevel() ? Look::Current : Look::Locked;
}

void Map_BtnLevel::Show(Look look) {
    const bool hard = Common_Expand::isHardLevel(level()), passed = look == Look::Passed;
    // The bool serves as the index: 0 is the ordinary picture, 1 the hard one.
    ShowAtNativeSize(*_frame, (passed ? _cfg._frameSprPassed : _cfg._frameSprCur)[hard]);
    ShowAtNativeSize(*_lock, _cfg._frameSprHardLevel_Lock[hard]);
    _mapId->outline = passed ? _cfg._colorPassed : _cfg._colorCur;
    _frame->object()->SetActive(look != Look::Locked);
    _lock->object()->SetActive(look == Look::Locked);
    beacon_->SetActive(look == Look::Current);
    // The current level stands in front of the rest of its hill, or its beacon's beat would pass under the nearer
    // levels' buttons.
    if (look == Look::Current) object()->MoveToFront();
    Get<Button>()->interactable = look != Look::Locked || M_Functions::IsTestMod();
    for (int i = 0; i < SizeOf(_stars); ++i) {
        _stars[i]->object()->SetActive(passed);
        // Stars beyond those earned keep the picture they already have: with two stars won, the
        // third is shown but not changed.
        if (passed && i < getLevelStar(level())) _stars[i]->picture = _cfg._starSprGet;
    }
}

void Map_BtnLevel::PlayChapterEntrance() {
    for (const Ref<TweenComponent> pattern : _in) {
        const Ref<TweenComponent> entrance = pattern->copyTo(object());
        // The newest level starts after 0.3 seconds, the next after 0.33 and the one after that
        // after 0.36, so the entrance runs up the road.
        entrance->setDelay((level() - getLastLevel()) * kEntranceStagger + kEntranceDelay);
        entrance->replay();
    }
}

void Map_BtnLevel::CheckNewItemTag() {
    const Picture icon = Map_Sources::Inst().GetLevelIcon(level());
    if (!icon) return;
    tag_ = Instantiate(tagTemplate_, object())->Get<NewItemInMap>();
    tag_->SetIcon(icon);
}

void Map_BtnLevel::Unlock() {
    Show(LookNow());
    _anim->Play();
    unlockEffect_->SetActive(true);
    LevelSounds::PlayAudio(M_AudioName::GetItemReward);
}

void Map_BtnLevel::ButtonClick() {
    MapsManager::_inst->OnBtnLevelClick(*this);
}

}  // namespace quintaro
