/*
 * Runs the popup's claim as a chain of routines and animation events. Play on a full bar sets
 * isEnd and starts GetRewards, which waits until the map's box reports the payment and then plays
 * the claw's "TH". The events of "TH" drive the rest: they refill the bar from the save, hand the
 * waiting gift to FollowClaw and drop it, and State_Complete swaps the two gift references. The
 * save has to be in the next cycle before "TH" plays, as its handlers read the new levels and
 * counts.
 */
#include "events/kinds/candy_boom/candy_boom_popup.h"
#include "events/kinds/event_kind.h"

#include <fmt/format.h>

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/util/formatting.h"
#include "core/util/functions.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/map/reward_box.h"
#include "events/map/special_button.h"
#include "events/popups/reward_tips.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityCandyBoom);

namespace {

using namespace M_GameData;

/// The candy boom's button on the map; null off the map.
Ref<Map_SpecialButton> TheButton() {
    return ActivityManage::Instance ? ActivityManage::Instance->Button(ButtonTypeOf(ActivityName::CandyBoom)) : nullptr;
}

constexpr float kBarHeight = 92;
constexpr float kTick = 1;
constexpr float kTargetFade = 0.2f, kPlayFade = 0.25f, kGiftFade = 0.2f, kGiftIn = 0.1f, kSettleSeconds = 0.2f;
constexpr float kPlateScale = 0.8f, kDropSeconds = 0.12f, kCloseFade = 0.5f;
constexpr int kTestAdd = 30;
constexpr float kTipsRise = 70;
constexpr int kClawTrack = 0;

constexpr int kGiftLevels = 3;

// Levels outside the range take the nearest skin: 0 gives liwu_1 and 5 gives liwu_3.
std::string SkinOf(int giftLevel) {
    return fmt::format("liwu_{}", std::clamp(giftLevel, 1, kGiftLevels));
}

// Drawn anew for each idle loop, up to 5% slower or faster, so that the two gifts don't move in
// step.
float Pace() {
    return Random::Looks().Range(0.95f, 1.05f);
}

}  // namespace

void ActivityCandyBoom::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("textAddCount", textAddCount);
    bind.Field("_giftAnim", _giftAnim);
    bind.Field("_giftAnim_Next", _giftAnim_Next);
    bind.Field("_clampAnim", _clampAnim);
    bind.Field("Text_Play", Text_Play);
    bind.Field("Text_target", Text_target);
    bind.Field("Text_timer", Text_timer);
    bind.Field("Rect_Bar", Rect_Bar);
    bind.Field("Trans_GiftPos", Trans_GiftPos);
    bind.Field("Trans_GiftUIPos", Trans_GiftUIPos);
    bind.Field("Trans_GiftPosStand", Trans_GiftPosStand);
    bind.Field("m_CommonPrizeUI", m_CommonPrizeUI);
    bind.Field("m_PrizeTrans", m_PrizeTrans);
    bind.Action("play", &ActivityCandyBoom::PlayButtonClick);
    bind.Action("close", &ActivityCandyBoom::CloseButtonClick);
    bind.Action("prize", &ActivityCandyBoom::ShowPirzeUI);
    bind.Action("addCount", &ActivityCandyBoom::AddCount);
}

void ActivityCandyBoom::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    textAddCount->SetActive(M_Functions::IsTestMod());
    refreshProgress();
    _giftAnim->SetSkin(SkinOf(CandyBoomLevel()));
    _giftAnim_Next->SetSkin(SkinOf(CandyBoomLevelNext()));
    _clampAnim->Play("XH", true, kClawTrack);
    // Set once here because the countdown waits a full tick before it first writes.
    Text_timer->SetText(M_Functions::GetTimerInHMS(GetCandyBoomTimeLeftInSeconds()));
    StartRoutine(timerCountDown());
}

void ActivityCandyBoom::Idle(Ref<Skeleton> gift) {
    gift->Play("libaonotag_XH", true)->timeScale = Pace();
}

void ActivityCandyBoom::refreshProgress() {
    const float progress = CandyBoomProgressRate();
    currentScore = minScore + (maxScore - minScore) * progress;
    isFull = currentScore >= maxScore;
    if (isFull) {
        currentScore = maxScore;
        Text_Play->SetText(Words(LanguageText::GetBonus));
        Idle(_giftAnim);
    } else {
        Text_Play->SetText(Words(LanguageText::activity_btt_play));
    }
    Idle(_giftAnim_Next);
    Rect_Bar->SetSize(Vec2(currentScore, kBarHeight));
    Text_target->SetText(fmt::format("{}/{}", CandyBoomTargetCollectCount(), CandyBoomTargetNeedCount()));
}

Routine ActivityCandyBoom::timerCountDown() {
    while (true) {
        co_await Seconds(kTick);
        const int left = GetCandyBoomTimeLeftInSeconds();
        Text_timer->SetText(M_Functions::GetTimerInHMS(left));
        // While a claim runs, isEnd holds the popup open even at zero, and the next tick asks
        // again. Closing sets isEnd too, so later ticks don't close twice.
        if (left <= 0 && !isEnd) ClosePopupBase();
    }
}

void ActivityCandyBoom::CloseButtonClick() {
    PlayClick();
    if (!isEnd) ClosePopupBase();
}

void ActivityCandyBoom::PlayButtonClick() {
    if (isEnd || Common_Expand::isTimeLock("PlayButtonClick", 1)) return;
    PlayClick();
    // With the bar not yet full, play merely closes the popup, which leaves the player free to go
    // and play.
    if (!isFull) return ClosePopupBase();
    // Both flags change before anything waits, so a second tap can't claim again and neither the
    // close button nor the countdown can cut the claim short.
    isEnd = true;
    isFull = false;
    _giftAnim->Play("libaonotag_open");
    _clampAnim->Play("CF_XH", true, kClawTrack);
    _giftAnim_Next->object()->SetLocalPosition(Vec2(0, 0));
    tween::Fade(Text_target, 0, kTargetFade).OnComplete(this, [this] {
        if (const Ref<Map_SpecialButton> button = TheButton()) button->AddProgress(0);
        Rect_Bar->SetActive(false);
        tween::Fade(Text_Play, 0, kPlayFade).OnComplete(this, [this] {
            // The words change while the label is fully faded out, so the switch isn't seen.
            Text_Play->SetText(Words(LanguageText::activity_btt_play));
            tween::Fade(Text_Play, 1, kPlayFade);
        });
    });
    // The level is read now and passed by value, because the payment moves the save on to the next
    // cycle while the routine waits.
    StartRoutine(GetRewards(CandyBoomLevel()));
}

Routine ActivityCandyBoom::GetRewards(int giftLevel) {
    // The pack starts the next cycle in the frame in which it pays. The claw waits for the offer that may follow the
    // pack, so that the player sees it work.
    if (EventRewardBox::Instance) {
        // Cleared before the box opens: if the callback ran before the await returned, clearing it
        // afterwards would lose the payment and the loop below would never end.
        paid_ = false;
        co_await EventRewardBox::Instance->OpenRewards(ActivityName::CandyBoom, giftLevel,
                                                       [popup = Ref<ActivityCandyBoom>(this)] {
                                                           if (popup) popup->paid_ = true;
                                                       });
        while (!paid_) co_await NextFrame();
    } else {
        Log::Error("The candy boom's gift opens only on the map");
    }
    // Dropping old handlers first keeps one of each connected, however many claims are made while
    // the popup is open. They are connected before "TH" plays, so that its events find them.
    _clampAnim->onEvent.Disconnect(this);
    _clampAnim->onComplete.Disconnect(this);
    _clampAnim->onEvent.Connect(this, [this](const TrackEntry& entry, const std::string& name) {
        if (entry.name() == "TH") ActivityCandyBoom_Event(name);
    });
    _clampAnim->onComplete.Connect(this, [this](const TrackEntry& entry) { State_Complete(entry); });
    _clampAnim->Play("TH", false, kClawTrack);
    _clampAnim->Queue("XH", true, kClawTrack);
}

// Until State_Complete swaps them, _giftAnim is the opened gift and _giftAnim_Next the one being
// carried, even though the save already counts the new cycle.
void ActivityCandyBoom::ActivityCandyBoom_Event(const std::string& name) {
    if (name == "qie") {
        tween::Fade(_giftAnim, 0, kGiftFade);
        Rect_Bar->SetActive(true);
        refreshProgress();
        tween::Fade(Text_target, 1, kGiftFade);
    } else if (name == "gift") {
        // The claw has the waiting gift in its grip and carries it to the plate; the opened one comes back, wrapped
        // anew, as the gift that waits next.
        const Ref<Object> carried = _giftAnim_Next->object();
        carried->SetParent(Trans_GiftUIPos, Keep::World);
        // The offset is taken at the moment of the grip, so the gift keeps its place relative to
        // the bone and doesn't jump to it.
        StartRoutine(FollowClaw(carried, carried->position() - _clampAnim->BonePosition("grip")));
        const Ref<Object> recycled = _giftAnim->object();
        recycled->SetParent(Trans_GiftPosStand, Keep::Local);
        recycled->SetLocalPosition(Vec2(0, 0));
        recycled->SetScale(1.0f);
        tween::Fade(_giftAnim, 1, kGiftIn);
        // The save has moved on, so this is the gift after the one now in the claw.
        _giftAnim->SetSkin(SkinOf(CandyBoomLevelNext()));
        _giftAnim->Play("libaonotag_RC");
        _giftAnim->Queue("libaonotag_XH", true)->timeScale = Pace();
        isEnd = false;
    } else if (name == "fang") {
        // The claw lets go over the plate.
        following_ = false;
        tween::Move(_giftAnim_Next->object(), Trans_GiftUIPos->position(), kDropSeconds);
    }
}

Routine ActivityCandyBoom::FollowClaw(Ref<Object> carried, Vec3 offset) {
    following_ = true;
    const Vec3 from = carried->scale();
    float time = 0;
    // The time between grip and release, over which the gift shrinks evenly to the plate's scale:
    // from 1, halfway through, it is 1 + (0.8 - 1) * 0.5 = 0.9. Without a positive span it takes
    // the plate's scale at once, which also avoids dividing by zero.
    const float carry = _clampAnim->EventTime("TH", "fang") - _clampAnim->EventTime("TH", "gift");
    while (following_ && carried) {
        carried->SetPosition(_clampAnim->BonePosition("grip") + offset);
        time += Time::Delta();
        const float done = carry > 0 ? std::min(time / carry, 1.0f) : 1.0f;
        carried->SetScale(from + (Vec3(kPlateScale) - from) * done);
        co_await NextFrame();
    }
}

void ActivityCandyBoom::State_Complete(const TrackEntry& entry) {
    // The looping "XH" queued behind can complete as well and must not swap the gifts.
    if (entry.name() != "TH") return;
    following_ = false;
    // Swapped before the delayed call is made, since that call reads the members when it runs:
    // _giftAnim is by then the gift on the plate.
    std::swap(_giftAnim, _giftAnim_Next);
    delayCall(this, 0.0f, [this] {
        const Ref<Object> waiting = _giftAnim_Next->object();
        waiting->SetParent(Trans_GiftPos, Keep::Local);
        waiting->SetLocalPosition(Vec2(0, 0));
        waiting->SetScale(1.0f);
        const Ref<Object> current = _giftAnim->object();
        current->SetParent(Trans_GiftUIPos, Keep::Local);
        current->SetLocalPosition(Vec2(0, 0));
        tween::Scale(current, kPlateScale, kSettleSeconds);
    });
    _clampAnim->onComplete.Disconnect(this);
    _clampAnim->onEvent.Disconnect(this);
}

// Levels count from 1 and the reward list from 0, so level 1 shows entry 0, the same entry that
// FillPack puts in the pack.
void ActivityCandyBoom::ShowPirzeUI() {
    Popup_RewardTips::Open(m_CommonPrizeUI,
                           Activity_Config::Inst().GetRewards(ActivityName::CandyBoom, CandyBoomLevel() - 1),
                           m_PrizeTrans->position(), kTipsRise);
}

void ActivityCandyBoom::ClosePopupBase() {
    // isEnd can't serve as this guard: a claim sets it without closing, and the "gift" event
    // clears it again.
    if (closing_) return;
    closing_ = isEnd = true;
    ActivityPopupBase::ClosePopupBase();
    tween::Fade(_giftAnim, 0, kCloseFade);
    tween::Fade(_giftAnim_Next, 0, kCloseFade);
    tween::Fade(_clampAnim, 0, kCloseFade);
    EventArrival::Continue(ArrivalStep::AcitivityCandyBoomShowEnd);
}

void ActivityCandyBoom::AddCount() {
    // Checked here too, although InitPopupBase already hides the button outside test mode.
    if (!M_Functions::IsTestMod()) return;
    SetCandyBoomTargetCollectCount(CandyBoomTargetCollectCount() + kTestAdd);
    refreshProgress();
    if (const Ref<Map_SpecialButton> button = TheButton()) button->AddProgress(CandyBoomProgressRate());
}

}  // namespace quintaro
