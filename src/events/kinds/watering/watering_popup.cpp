/*
 * Runs the candy tree's popup: it shows the saved growth, drops and time left, lets the player
 * spend drops on the tree, and opens the reward box once the tree bears fruit. The saved game data
 * leads: a click changes the save first, UpdateUIInfo then redraws the buttons, texts and bar from
 * it, and the Pour routine plays the water and any change of stage afterwards. The tree's clips
 * follow one another through the skeleton's completion signal. Two flags keep the order:
 * isGetRewarding holds the popup open during a claim, and closing_ lets it close only once.
 */
#include "events/kinds/watering/watering_popup.h"
#include "events/kinds/event_kind.h"

#include <fmt/format.h>

#include "core/effects/pool_master.h"
#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "core/text/localised_label.h"
#include "core/util/formatting.h"
#include "core/util/functions.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "engine/motion/skeleton.h"
#include "engine/render/particles.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/map/reward_box.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityWateringCandyTree);

namespace {

using namespace M_GameData;

constexpr int kFruitTree = static_cast<int>(WaterTree::FruitTree);
/// The experience of the fruit tree, which fills the bar.
constexpr float kFullExp = 1000;
// Floor and span add up to 1, so full experience fills the bar exactly.
constexpr float kBarFloor = 0.11f, kBarSpan = 0.89f;
constexpr float kBarSeconds = 0.5f;
constexpr float kLockSeconds = 1;
// A pour waits 0.1, flies 0.5 and waits 0.2 seconds: 0.8 in all, less than the button's one-second
// lock.
constexpr float kFlyDelay = 0.1f, kFlySeconds = 0.5f, kStopDelay = 0.2f, kHitLife = 1.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr int kTestDrops = 500;
/// Where the water lands on the tree of each stage before the watering, from the tree's own origin.
constexpr Vec2 kFlyTargets[] = {{-50, -100}, {-30, 50}, {90, 200}, {35, 350}, {90, 450}};

/// The bar's value at experience `exp`: a tenth shows from the first watering, the rest grows with the tree.
float BarValueOf(float exp) {
    // Experience 100 gives 0.089 + 0.11 = 0.199, and 1000 gives 1.
    return exp * kBarSpan / kFullExp + kBarFloor;
}

// Clip names count from one and stages from zero, so state 0 plays "1xh".
std::string IdleClip(int state) {
    return fmt::format("{}xh", state + 1);
}

// The cap makes the last two stages share a bone: with the fruit tree as state 5, states 4 and 5
// both give "5qipao".
std::string BubbleBone(int state) {
    return fmt::format("{}qipao", std::min(state + 1, kFruitTree));
}

}  // namespace

void ActivityWateringCandyTree::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("m_Timer", m_Timer);
    bind.Field("m_CurWaterDrop", m_CurWaterDrop);
    bind.Field("m_WaterBtn", m_WaterBtn);
    bind.Field("m_ClaimBtn", m_ClaimBtn);
    bind.Field("m_ExpProgress", m_ExpProgress);
    bind.Field("m_TreeAni", m_TreeAni);
    bind.Field("m_BoneFollow", m_BoneFollow);
    bind.Field("m_HandEffectGo", m_HandEffectGo);
    bind.Field("m_LoopParticalRect", m_LoopParticalRect);
    bind.Field("m_AddWater", m_AddWater);
    bind.Field("m_Clear", m_Clear);
    bind.Field("bubbleWords", bubbleWords_);
    bind.Action("close", &ActivityWateringCandyTree::CloseButtonClick);
    bind.Action("water", &ActivityWateringCandyTree::OnWateringButtonClick);
    bind.Action("claim", &ActivityWateringCandyTree::OnClaimPrizeBtnClick);
    bind.Action("addWater", &ActivityWateringCandyTree::Test_AddWater);
    bind.Action("clear", &ActivityWateringCandyTree::Test_Clear);
}

void ActivityWateringCandyTree::InitPopupBase() {
    // Measured before UpdateUIInfo runs, because its tween places the particles by this height.
    progressHeight = m_ExpProgress->object()->size().y;
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::Watering);
    m_TreeState = static_cast<int>(GetWateringTreeGrowthState());
    // The grown tree counts no more time: it waits only for its prize.
    if (m_TreeState == kFruitTree) {
        m_Timer->SetText(Words(LanguageText::Watering_Time));
    } else {
        StartRoutine(WateringCandyTreeTimer(), "timer");
    }
    m_TreeAni->onComplete.Connect(this, [this](const TrackEntry& entry) { State_Complete(entry); });
    UpdateUIInfo();
    SetTreeAnimationState(m_TreeState);
    m_AddWater->SetActive(M_Functions::IsTestMod());
    m_Clear->SetActive(M_Functions::IsTestMod());
}

Routine ActivityWateringCandyTree::WateringCandyTreeTimer() {
    while (true) {
        // Growth is tested before the time, and again at each tick, since a watering may finish
        // the tree while the popup is open. A grown tree so ends the countdown and is not closed
        // when the time runs out, which leaves its prize to be claimed.
        if (static_cast<int>(GetWateringTreeGrowthState()) == kFruitTree) {
            m_Timer->SetText(Words(LanguageText::Watering_Time));
            co_return;
        }
        const int left = GetWateringTimeLeftInSeconds();
        m_Timer->SetText(M_Functions::GetTimerInHMS(left));
        if (left <= 0) {
            ClosePopupBase();
            co_return;
        }
        co_await Seconds(kLockSeconds);
    }
}

// Redraws everything from the save, so callers must write their changes before calling it.
void ActivityWateringCandyTree::UpdateUIInfo() {
    m_TreeState = static_cast<int>(GetWateringTreeGrowthState());
    const bool grown = m_TreeState == kFruitTree;
    m_WaterBtn->SetActive(!grown);
    m_ClaimBtn->SetActive(grown);
    m_HandEffectGo->SetActive(grown);
    bubbleWords_->SetKey(grown ? "Watering_Info_3" : "Watering_Info_2");
    m_CurWaterDrop->SetText(fmt::format("{}/{}", GetWateringDropCount(), m_NeedWateringDropOnce));

    const auto exp = static_cast<float>(GetWateringTreeTotalExp());
    // The bar grows from where the last watering left it, and stays empty before the first.
    const float before = exp - m_NeedWateringDropOnce;
    // At a hundred drops a watering, reaching 300 moves the bar from 0.288 to 0.377. The first
    // watering has `before` at 0 and starts from 0.11; with no experience `before` is negative and
    // both ends are 0.
    const float start = before < 0 ? 0 : BarValueOf(before);
    const float end = exp <= 0 ? 0 : BarValueOf(exp);
    m_LoopParticalRect->SetActive(end > 0);
    // The old tween goes first, or two of them would write the same fill after quick updates.
    tween::Kill(m_ExpProgress);
    tween::Value(m_ExpProgress, start, end, kBarSeconds, [this](float value) {
        barValue_ = value;
        m_ExpProgress->fillAmount = value;
        const Vec3 place = m_LoopParticalRect->localPosition();
        // The particles ride the edge of the fill: y runs from minus half the height at 0 to plus
        // half at 1, so a height of 400 at 0.75 gives 100.
        m_LoopParticalRect->SetLocalPosition(Vec3(place.x, progressHeight * value - progressHeight / 2, 0));
    });
}

void ActivityWateringCandyTree::SetTreeAnimationState(int treeState) {
    if (treeState < 0 || treeState > kFruitTree) {
        Log::Error("浇水活动动画error");
        m_TreeAni->Play("1xh", true);
        m_BoneFollow->bone.clear();
        return;
    }
    m_TreeAni->Play(IdleClip(treeState), true);
    m_BoneFollow->bone = BubbleBone(treeState);
}

void ActivityWateringCandyTree::ChangeTreeAni(int preTreeState) {
    if (preTreeState < 0 || preTreeState > kFruitTree) {
        Log::Error("浇水活动切换动画error");
        m_TreeAni->Play("1cf", true);
        return;
    }
    // Looping, so that the pass's end is always heard: the first one moves the tree on to its new stage.
    m_TreeAni->Play(fmt::format("{}cf", preTreeState + 1), true);
}

// Hears the end of idle clips too, but acts only on the "cf" ones. A change clip carries the old
// stage's number counted from one, which equals the new stage counted from zero: leaving state 2
// plays "3cf", which matches grown = 3 and goes on to "4xh".
void ActivityWateringCandyTree::State_Complete(const TrackEntry& entry) {
    for (int grown = 1; grown <= kFruitTree; ++grown) {
        if (entry.name() != fmt::format("{}cf", grown)) continue;
        m_TreeAni->Play(IdleClip(grown), true);
        m_BoneFollow->bone = BubbleBone(grown);
        return;
    }
}

void ActivityWateringCandyTree::OnWateringButtonClick() {
    if (closing_ || Common_Expand::isTimeLock("WateringTreeButton", kLockSeconds)) return;
    PlayClick();
    const int state = static_cast<int>(GetWateringTreeGrowthState());
    // Stopping at the fruit tree also keeps the stage passed to Pour within kFlyTargets, which has
    // no entry for it.
    if (state >= kFruitTree || GetWateringDropCount() < m_NeedWateringDropOnce) return;
    // The drops and the growth are saved together, before anything is shown.
    const int exp = GetWateringTreeTotalExp() + m_NeedWateringDropOnce;
    SetWateringTreeTotalExp(exp);
    SetWateringDropCount(GetWateringDropCount() - m_NeedWateringDropOnce);
    // Only the next stage's threshold is tested, so one watering moves the tree by one stage at
    // most.
    const bool grew = exp >= GetNeedWateringExp(state + 1);
    if (grew) SetWateringTreeGrowthState(static_cast<WaterTree>(state + 1));
    UpdateUIInfo();
    // Pour gets the stage from before the growth, because it picks both the landing point and the
    // change clip by it.
    StartRoutine(Pour(state, grew));
}

// Shows a watering that is already saved, so stopping it halfway loses no progress.
Routine ActivityWateringCandyTree::Pour(int preTreeState, bool grew) {
    co_await Seconds(kFlyDelay);
    if (m_FlyEffect) PoolMaster::DespawnItem(m_FlyEffect);
    m_FlyEffect = PoolMaster::SpawnItem(PoolType::FX_lizi_fly, m_LoopParticalRect->position());
    const Vec3 target = m_TreeAni->object()->position() + Vec3(kFlyTargets[preTreeState], 0);
    if (m_FlyEffect) tween::Move(m_FlyEffect, target, kFlySeconds).SetEase(Ease::InQuad);
    co_await Seconds(kFlySeconds);
    if (m_HitEffect) PoolMaster::DespawnItem(m_HitEffect);
    m_HitEffect = PoolMaster::SpawnItem(PoolType::FX_lizi_hit, target);
    if (m_HitEffect) PoolMaster::DespawnAfter(m_HitEffect, kHitLife);
    if (grew) {
        LevelSounds::PlayAudio(M_AudioName::VictoryCollectionsShow);
        ChangeTreeAni(preTreeState);
        if (m_StateChangeEffect) {
            // Switched off and on to play again, so one effect serves every change of stage while
            // the popup is open.
            m_StateChangeEffect->SetActive(false);
            m_StateChangeEffect->SetActive(true);
        } else {
            m_StateChangeEffect = PoolMaster::SpawnItem(PoolType::FX_lizi_bomb, m_TreeAni->object()->position());
        }
    }
    co_await Seconds(kStopDelay);
    // The drop's trail fades where it landed; the effect goes back to the pool at the next watering or the close.
    if (m_FlyEffect) StopParticles(m_FlyEffect);
}

void ActivityWateringCandyTree::OnClaimPrizeBtnClick() {
    if (closing_ || Common_Expand::isTimeLock("OnClaimPrizeBtnClick", kLockSeconds)) return;
    if (isGetRewarding || GetWateringPrize() != 0) return;
    if (static_cast<int>(GetWateringTreeGrowthState()) < kFruitTree) return;
    PlayClick();
    // Set before the routine starts: from here a second claim and both ways of closing are refused
    // until CallBack clears it.
    isGetRewarding = true;
    m_HandEffectGo->SetActive(false);
    StartRoutine(GetRewards());
}

Routine ActivityWateringCandyTree::GetRewards() {
    if (!EventRewardBox::Instance) {
        // Without a box nothing is paid, so the flag is cleared to let the popup close or claim
        // again.
        isGetRewarding = false;
        co_return;
    }
    // Captures nothing and finds the popup through the manager, since `this` may be gone when the
    // box finishes.
    co_await EventRewardBox::Instance->OpenRewards(ActivityName::Watering, 2, [] {
        // The pack has saved the prize; the button goes whether or not the popup is still there.
        if (!ActivityManage::Instance) return;
        ActivityManage::Instance->SetButtonOpen(ButtonTypeOf(ActivityName::Watering), false);
        if (const Ref<Object> popup = ActivityManage::Instance->PopupOf(ActivityName::Watering)) {
            popup->Get<ActivityWateringCandyTree>()->CallBack();
        }
    });
}

void ActivityWateringCandyTree::CallBack() {
    // Must come before the close below, which does nothing while the flag is set.
    isGetRewarding = false;
    SetWateringPrize(1);
    FinishActivityOnce(ActivityName::Watering);
    CloseButtonClick();
}

void ActivityWateringCandyTree::CloseButtonClick() {
    // A claim holds the popup until the pack has paid, so that its prize cannot be taken twice.
    if (closing_ || isGetRewarding || Common_Expand::isTimeLock("WateringUIClose", kLockSeconds)) return;
    PlayClick();
    tween::Fade(m_TreeAni, 0, kFadeSeconds);
    m_HandEffectGo->SetActive(false);
    ClosePopupBase();
}

// Empties each reference after handing its effect back, so that a second call cannot return the
// same one twice.
void ActivityWateringCandyTree::ReturnEffects() {
    for (Ref<Object>* effect : {&m_HitEffect, &m_FlyEffect, &m_StateChangeEffect}) {
        if (*effect) PoolMaster::DespawnItem(*effect);
        *effect = {};
    }
}

void ActivityWateringCandyTree::ClosePopupBase() {
    if (closing_ || isGetRewarding) return;
    closing_ = true;
    // The routines stop before the effects are returned; a pour still running could otherwise
    // spawn a new one afterwards.
    StopAllRoutines();
    ActivityPopupBase::ClosePopupBase();
    ReturnEffects();
    EventArrival::Continue(ArrivalStep::OnActivityWateringTreeEnd);
}

void ActivityWateringCandyTree::Test_AddWater() {
    if (!M_Functions::IsTestMod()) return;
    // At a hundred drops a watering, this is enough for five.
    SetWateringDropCount(GetWateringDropCount() + kTestDrops);
    UpdateUIInfo();
}

void ActivityWateringCandyTree::Test_Clear() {
    if (!M_Functions::IsTestMod()) return;
    isGetRewarding = false;
    SetWateringTreeGrowthState(WaterTree::Sapling);
    SetWateringDropCount(0);
    SetWateringPrize(0);
    SetWateringTreeTotalExp(0);
    StopAllRoutines();
    // The countdown of a grown tree has already ended, so the reset tree needs a new one.
    StartRoutine(WateringCandyTreeTimer(), "timer");
    UpdateUIInfo();
    SetTreeAnimationState(0);
}

}  // namespace quintaro
