/*
 * Switches the home scene between the level map and the island. ShowIsland and ShowMap both end in
 * Show, which sets the views, the icon and the menu's lower parts together and then starts a fade.
 * Awake hides the island and hands MapsManager the first-arrival hooks; Start then brings up the
 * map without a sound.
 */
#include "island/island_view.h"

#include "core/island/island_store.h"
#include "core/sound/level_sounds.h"
#include "engine/base/per_run.h"
#include "engine/engine.h"
#include "level/hud/level_menu.h"
#include "map/arrival_chain.h"
#include "map/maps_manager.h"

namespace quintaro {

REGISTER_COMPONENT(HomeViews);

void HomeViews::Bind(Binder& bind) {
    bind.Field("mapView", mapView);
    bind.Field("mapUi", mapUi);
    bind.Field("islandView", islandView);
    bind.Field("islandUi", islandUi);
    bind.Field("islandCover", islandCover);
    bind.Field("switchIcon", switchIcon);
    bind.Field("toIsland", toIsland);
    bind.Field("toMap", toMap);
    bind.Action("switch", &HomeViews::Switch);
}

void HomeViews::Awake() {
    Instance = this;
    islandView->SetActive(false);
    islandUi->SetActive(false);
    const Intro& intro = FirstArrival();
    MapsManager::SetIslandIntro({this, intro.guide, intro.firstTips, [] { return VIdideData::Data().money; }});
}

HomeViews::Intro& HomeViews::FirstArrival() {
    return PerRun<Intro>();
}

void HomeViews::Start() {
    Show(false);
}

// The arrival chain's popup lock holds back the button only; direct calls to ShowIsland and
// ShowMap do not test it.
void HomeViews::Switch() {
    const Ref<MapsManager> map = MapsManager::_inst;
    if (map && map->arrival.IsClickLockedByPopupShow()) return;
    if (islandShown_) return ShowMap();
    ShowIsland();
}

void HomeViews::ShowIsland(bool withSound) {
    if (withSound) LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    Show(true);
}

void HomeViews::ShowMap(bool withSound) {
    if (withSound) LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    Show(false);
}

void HomeViews::Show(bool island) {
    islandShown_ = island;
    mapView->SetActive(!island);
    if (mapUi) mapUi->SetActive(!island);
    islandView->SetActive(island);
    islandUi->SetActive(island);
    switchIcon->picture = island ? toMap : toIsland;
    // The island's bar has a settings button of its own where the map keeps its menu's gear.
    if (LevelMenu::Instance) {
        for (const Ref<Object>& part : LevelMenu::Instance->BottomParts()) part->SetActive(!island);
    }
    tween::PunchScale(switchIcon->object(), Vec3(0.15f), 0.3f);
    // Towards the island, the cover goes from alpha 1 to 0 and is then switched off; towards the
    // map, the map itself rises from 0 to 1 and stays on. An earlier fade is killed first, so that
    // two do not drive the same alpha.
    const Ref<Object> fading = island ? islandCover : mapView;
    if (!fading) return;
    tween::Kill(fading);
    fading->SetActive(true);
    fading->alpha = island ? 1 : 0;
    tween::FadeGroup(fading, island ? 0 : 1, kFadeSeconds).OnComplete(fading, [fading, island] {
        if (island) fading->SetActive(false);
    });
}

}  // namespace quintaro
