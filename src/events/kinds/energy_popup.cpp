/*
 * Gives the energy popups their countdown, their ways out and the helpers for effects and shining
 * pictures. The ticking routine, the return from a pause and the close button lead to
 * `ClosePopup`, while play has its own way out. Both ways test `isEnd`, `canPlay` and `Holding`,
 * and each sets a flag that blocks the other, so the first one wins. An event that runs out leaves
 * a note in `MapVisit`, which the close turns into a refresh of the events.
 */
#include "events/kinds/energy_popup.h"

#include "core/save/game_data.h"
#include "core/save/win_streak.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/render/particles.h"
#include "engine/scene/app.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

namespace {
constexpr float kTick = 1;
constexpr float kShineStart = 0.1f, kShineSeconds = 2, kShine = 0.75f;
/// Seconds that a stopped effect's sparks still live.
constexpr float kEffectFade = 0.5f;
}  // namespace

void EnergyPopup::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("countDown", countDown);
    bind.Field("playButton", playButton);
    bind.Field("closeButton", closeButton);
    bind.Field("effectGos", effectGos);
    bind.Field("Curve_Shine_MultyItemLoop", Curve_Shine_MultyItemLoop);
    bind.Action("close", &EnergyPopup::CloseButtonClick);
    bind.Action("play", &EnergyPopup::playButtonClick);
}

void EnergyPopup::Awake() {
    App::OnPause().Connect(this, [this](bool paused) {
        if (!paused) OnResume();
    });
}

void EnergyPopup::OnResume() {
    const std::int64_t left = ShowTimeLeft();
    M_GameData::CheatingInTesting();
    // An event marked as ended closes without leaving the refresh note; one whose time has run out
    // leaves it first.
    if (M_GameData::GetActivityEnergyIsEnd()) return ClosePopup();
    if (left < 0) {
        MapVisit().isRefreshEnergy = true;
        ClosePopup();
    }
}

// The text and the answer are computed separately: callers decide on the end timestamp minus the
// present time, not on the countdown shown.
std::int64_t EnergyPopup::ShowTimeLeft() {
    const std::int64_t left = M_GameData::GetActivityEnergyEndTimeStamp() - M_Functions::GetTimeStampToInt64();
    countDown->SetText(M_Functions::GetTimerInHMS(M_GameData::GetActivityEnergyCountdown()));
    return left;
}

void EnergyPopup::TakeReturnFromLevel() {
    // Reading also clears the note, so a popup opened later does not take the same return for its
    // own.
    if (std::exchange(M_GameData::State().isOpenActvivtyEnergyPopup, false)) isTurnToShowEnd = true;
}

void EnergyPopup::JoinEvent() {
    M_GameData::SetIsInActivityEnergy(true);
    if (ActivityManage::Instance) ActivityManage::Instance->ChangeActivityEnergyButtonState(true);
}

Routine EnergyPopup::CountDown() {
    while (true) {
        // Exactly 0 seconds left is not yet over. If a move blocks the close, the loop tries again
        // a tick later.
        if (ShowTimeLeft() < 0 && !Holding()) {
            MapVisit().isRefreshEnergy = true;
            ClosePopup();
        }
        co_await Seconds(kTick);
    }
}

void EnergyPopup::CloseButtonClick() {
    PlayClick();
    ClosePopup();
}

void EnergyPopup::ClosePopup() {
    if (isEnd || !canPlay || Holding()) return;
    // Blocks a second close and a late tap on play.
    canPlay = false;
    ClosePopupBase();
    // The refresh comes before the arrival goes on, and clearing the note keeps a later close from
    // repeating it.
    if (std::exchange(MapVisit().isRefreshEnergy, false)) EventDraw::RefreshAllActivityNew();
    EventArrival::Continue(ArrivalStep::ActivityPopupEnergyShowEnd, false);
}

void EnergyPopup::playButtonClick() {
    PlayClick();
    if (isEnd || !canPlay || Holding()) return;
    isEnd = true;
    // Bypasses `ClosePopup`, which would continue the arrival with false; play passes true or
    // leads to the next level.
    ClosePopupBase();
    if (isTurnToShowEnd) return EventArrival::Continue(ArrivalStep::ActivityPopupEnergyShowEnd, true);
    EventDraw::ActivityEnergyPlay();
}

void EnergyPopup::PlayEffect(int index) {
    if (index < 0 || index >= SizeOf(effectGos)) return;
    // The effect shown before is not hidden here, and `StopEffect` knows just the latest one.
    curEffectGo = effectGos[index];
    curEffectGo->SetActive(true);
    LevelSounds::PlayAudio(M_AudioName::Star_Light);
    if (const Ref<Particles> sparks = curEffectGo->child(0)->child(0)->Get<Particles>()) sparks->Play();
}

void EnergyPopup::StopEffect() {
    if (!curEffectGo) return;
    StopParticles(curEffectGo);
    // The local copy lets `curEffectGo` take a new effect while the old one is still dying out.
    const Ref<Object> effect = curEffectGo;
    curEffectGo = nullptr;
    delayCall(this, kEffectFade, [effect] {
        if (effect) effect->SetActive(false);
    });
}

void EnergyPopup::HideEffects() {
    for (const Ref<Object>& effect : effectGos) effect->SetActive(false);
    curEffectGo = nullptr;
}

void EnergyPopup::LightPicture(Ref<Image> picture) {
    if (!picture) return;
    // Ends an earlier shine, so that two tweens do not drive the same brightness.
    tween::Kill(picture);
    tween::Brighten(picture, 0, kShineStart).OnComplete(this, [this, picture] {
        if (picture) tween::Brighten(picture, kShine, kShineSeconds).SetEase(Curve_Shine_MultyItemLoop);
    });
    itemGos.push_back(picture);
}

void EnergyPopup::StopShine() {
    for (const Ref<Image>& picture : itemGos) {
        if (!picture) continue;
        // Killed before the reset, or a running tween could light the picture again.
        tween::Kill(picture);
        picture->brightness = 0;
    }
    itemGos.clear();
}

}  // namespace quintaro
