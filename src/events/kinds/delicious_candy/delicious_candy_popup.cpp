/*
 * Shows the candy event's current stage and plays the change to the next one once its gift is
 * claimed. Opening reads the saved stage and count, draws the bar and the lollipops and starts the
 * countdown. A click on a full bar runs GetRewards, which waits for the map's gift box, then
 * changeLevel animates the tokens and changeProgress brings in the new target. The granted pack
 * raises the saved stage during that wait, while candyLevel keeps the claimed one until
 * changeProgress. isEnd is set throughout, holding off clicks and the countdown's close.
 */
#include "events/kinds/delicious_candy/delicious_candy_popup.h"
#include "events/kinds/event_kind.h"

#include <fmt/format.h>

#include "core/effects/pool_master.h"
#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/util/formatting.h"
#include "core/util/functions.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "engine/motion/animation.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/map/reward_box.h"
#include "events/map/special_button.h"
#include "events/popups/reward_tips.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(Lollipop);
REGISTER_COMPONENT(ActivityDeliciousCandy);

namespace {

using namespace M_GameData;

/// The candy's button on the map; null off the map.
Ref<Map_SpecialButton> TheButton() {
    return ActivityManage::Instance ? ActivityManage::Instance->Button(ButtonTypeOf(ActivityName::DeliciousCandy))
                                    : nullptr;
}

constexpr float kBarHeight = 112;
constexpr float kStickWidth = 50, kActiveStick = 320, kCompleteStick = 450;
constexpr float kDoneScale = 0.9f;
constexpr float kSideStep = 200, kSideRise = 80;
constexpr float kTick = 1;
constexpr float kTokenSeconds = 1;
constexpr float kStageChangeSeconds = 1.75f;
constexpr float kFadeSeconds = 0.2f, kTargetOutSeconds = 0.25f, kNextDelay = 0.5f, kPlayFade = 0.25f;
constexpr int kTestAdd = 20;
constexpr float kTipsRise = 70;

/// The gift box of the map and of the popup: 1 for stages 0 and 1, 2 for 2 and 3, 3 for 4 and 5.
int GiftOf(int stage) {
    return stage / 2 + 1;
}

}  // namespace

void ActiveLollipopTrans::Bind(Binder& bind) {
    bind.Field("Position", Position);
    bind.Field("Rot_Z", Rot_Z);
}

void Lollipop::Bind(Binder& bind) {
    bind.Field("Img_warppe", Img_warppe);
    bind.Field("rect_Bar", rect_Bar);
    bind.Field("anim", anim);
}

// Index 0 of the wrappers is the closed picture and 1 the open one, so both Active and Complete
// show it open. The native size is applied after the picture is set because it is taken from that
// picture.
void Lollipop::InitLollipop(const std::array<Picture, 2>& wrappers, LollipopState state) {
    wrappers_ = wrappers;
    Img_warppe->picture = wrappers_[state == LollipopState::Lock ? 0 : 1];
    if (state == LollipopState::Active) ShowEffect();
    Img_warppe->SetNativeSize();
}

// Holds at most one glow per token: a second call while one is showing does nothing. It is spawned
// at the token's current position and keeps that world place when parented, so the token must
// already stand where it belongs.
void Lollipop::ShowEffect() {
    if (loopEffect) return;
    loopEffect = PoolMaster::SpawnItem(PoolType::effects_dajitutexiao_03, object()->position());
    loopEffect->SetParent(object(), Keep::World);
}

void Lollipop::HideEffect() {
    if (!loopEffect) return;
    PoolMaster::DespawnItem(loopEffect);
    // Forgetting the handle makes a repeated call harmless, as when the popup's close and
    // OnDestroy both come here; the pool gets the effect back once.
    loopEffect = {};
}

// Returns the side at once while the animation plays on. Complete works out its own side from the
// token's tilt; Active and Lock hand back `forward`. callBack runs part of the way through, at
// 0.45 of the duration for Complete and 0.85 for Active, and Lock does not run it at all.
int Lollipop::ChangeState(LollipopState state, const ActiveLollipopTrans& endTrans, float duration, Callback callBack,
                          int forward) {
    if (state == LollipopState::Lock) return forward;
    if (state == LollipopState::Complete) {
        // Brings the angle into 0 to 360 whatever its sign: -30 becomes 330 and gives side -1,
        // while 390 becomes 30 and gives side 1. One fmod alone would leave -30 negative and pick
        // the wrong side.
        const float z = std::fmod(std::fmod(object()->angle(), 360.0f) + 360.0f, 360.0f);
        const int side = z < 180 ? 1 : -1;
        const Vec3 end(endTrans.Position, 0);
        // The path bends through a point 200 to the chosen side of the end place and 80 above it,
        // so the token swings in rather than sliding straight.
        tween::LocalMoveAlong(object(), {end + Vec3(kSideStep * side, kSideRise, 0), end}, duration);
        tween::Rotate(object(), endTrans.Rot_Z, duration);
        HideEffect();
        anim->Play(side == 1 ? "LollipopCompleteJump2Left" : "LollipopCompleteJump2Right");
        tween::Scale(object(), kDoneScale, duration);
        delayCall(this, 0.45f * duration, [this, duration, callBack] {
            tween::Size(rect_Bar, Vec2(kStickWidth, kCompleteStick), 0.2f * duration);
            if (callBack) callBack();
        });
        return side;
    }
    anim->Play(forward == 1 ? "LollipopActive2Left" : "LollipopActive2Right");
    tween::Size(rect_Bar, Vec2(kStickWidth, kActiveStick), 0.5f * duration);
    // endTrans is captured by copy, since this runs long after the call that passed the reference.
    // With a duration of 1 the stick is done at 0.5 s, the move starts at 0.85 s and the open
    // wrapper appears at 1 s.
    delayCall(this, 0.85f * duration, [this, endTrans, duration, callBack] {
        PoolMaster::DespawnAfter(
            PoolMaster::SpawnItem(PoolType::DeliciousCandyActive, Img_warppe->object()->position()), 2);
        tween::LocalMove(object(), endTrans.Position, duration);
        tween::Rotate(object(), endTrans.Rot_Z, duration);
        ShowEffect();
        if (callBack) callBack();
    });
    delayCall(this, duration, [this] {
        Img_warppe->picture = wrappers_[1];
        Img_warppe->SetNativeSize();
    });
    return forward;
}

void ActivityDeliciousCandy::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("Target_Counts", Target_Counts);
    bind.Field("targets", targets_);
    bind.Field("wrappersClosed", wrappersClosed_);
    bind.Field("wrappersOpen", wrappersOpen_);
    bind.Field("activeLollipopTranInfos", activeLollipopTranInfos);
    bind.Field("otherLollipopTranInfos", otherLollipopTranInfos);
    bind.Field("Img_target", Img_target);
    bind.Field("Text_target", Text_target);
    bind.Field("_giftAnim", _giftAnim);
    bind.Field("Rect_Bar", Rect_Bar);
    bind.Field("Img_Bar_Bg", Img_Bar_Bg);
    bind.Field("Lollipops", Lollipops);
    bind.Field("Tran_Completes", Tran_Completes);
    bind.Field("Tran_Ready", Tran_Ready);
    bind.Field("Tran_Active", Tran_Active);
    bind.Field("Text_timer", Text_timer);
    bind.Field("Text_Play", Text_Play);
    bind.Field("textAddCount", textAddCount);
    bind.Field("m_CommonPrizeUI", m_CommonPrizeUI);
    bind.Field("m_PrizeTrans", m_PrizeTrans);
    bind.Field("playButton", playButton_);
    bind.Action("play", &ActivityDeliciousCandy::PlayButtonClick);
    bind.Action("close", &ActivityDeliciousCandy::CloseButtonClick);
    bind.Action("prize", &ActivityDeliciousCandy::ShowPirzeUI);
    bind.Action("addCount", &ActivityDeliciousCandy::AddCount);
}

// The popup's own list takes precedence; a stage outside it, or an empty list, falls back to the
// game's figure.
int ActivityDeliciousCandy::NeedOf(int stage) const {
    return stage >= 0 && stage < SizeOf(Target_Counts) ? Target_Counts[stage]
                                                       : GetDeliciousCandyNeedCountByLevel(stage);
}

// refreshProgress must run before refreshLollipops, which sorts the tokens by the candyLevel it
// loads. The timer text is set here because the countdown waits a full tick before its first
// update.
void ActivityDeliciousCandy::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    textAddCount->SetActive(M_Functions::IsTestMod());
    refreshProgress();
    refreshLollipops();
    Text_timer->SetText(M_Functions::GetTimerInHMS(GetDeliciousCandyTimeLeftInSeconds()));
    StartRoutine(timerCountDown());
}

void ActivityDeliciousCandy::refreshProgress() {
    const std::array<int, 6> targets = GetDeliciousCandyTargetList();
    candyLevel = DeliciousCandyLevel();
    candyCollectCount = DeliciousCandyCollectCount();
    // The saved level can equal the number of stages once they are all claimed, which is one past
    // the last entry, so it is held to the last stage's colour.
    const int colour = targets[std::clamp(candyLevel, 0, kDeliciousCandyStages - 1)];
    Img_target->picture = targets_.at(colour);
    const int need = NeedOf(candyLevel);
    ShowBar(static_cast<float>(candyCollectCount) / need, need);
    _giftAnim->SetSkin(fmt::format("liwu_{}", GiftOf(candyLevel)));
}

// An empty bar is still minScore wide: with 40 and 560, half progress gives 40 + 520 * 0.5 = 300.
// Progress above 1 is cut to 560, though the text keeps the real count, such as 60/50. isFull
// decides whether the play button claims or closes.
void ActivityDeliciousCandy::ShowBar(float progress, int need) {
    currentScore = minScore + (maxScore - minScore) * progress;
    isFull = currentScore >= maxScore;
    if (isFull) {
        currentScore = maxScore;
        Text_Play->SetText(Words(LanguageText::GetBonus));
        _giftAnim->Play("libaonotag_XH", true);
    } else {
        Text_Play->SetText(Words(LanguageText::activity_btt_play));
    }
    Rect_Bar->SetSize(Vec2(currentScore, kBarHeight));
    Text_target->SetText(fmt::format("{}/{}", candyCollectCount, need));
}

// Tokens before candyLevel are done, the one at it is active and later ones are locked; at level
// 2, tokens 0 and 1 are complete and 3 to 5 locked. The lists of places are indexed by token, so
// each needs an entry for the tokens that use it.
void ActivityDeliciousCandy::refreshLollipops() {
    const std::array<int, 6> targets = GetDeliciousCandyTargetList();
    for (int i = 0; i < SizeOf(Lollipops); ++i) {
        const Ref<Lollipop> token = Lollipops[i];
        const std::array<Picture, 2> wrappers{wrappersClosed_.at(targets[i]), wrappersOpen_.at(targets[i])};
        const Ref<Object> place = token->object();
        if (i < candyLevel) {
            token->InitLollipop(wrappers, LollipopState::Complete);
            place->SetParent(Tran_Completes, Keep::Local);
            place->SetLocalPosition(otherLollipopTranInfos[i].Position);
            place->SetAngle(otherLollipopTranInfos[i].Rot_Z);
            place->SetScale(Vec2(kDoneScale, kDoneScale));
        } else if (i == candyLevel) {
            place->SetParent(Tran_Active, Keep::Local);
            place->SetLocalPosition(activeLollipopTranInfos[i].Position);
            place->SetAngle(activeLollipopTranInfos[i].Rot_Z);
            // Placed first and initialised afterwards, because Active spawns the glow at the
            // token's position.
            token->InitLollipop(wrappers, LollipopState::Active);
        } else {
            token->InitLollipop(wrappers, LollipopState::Lock);
            place->SetLocalPosition(otherLollipopTranInfos[i].Position);
            place->SetAngle(otherLollipopTranInfos[i].Rot_Z);
        }
    }
}

// Does not end with the popup's close; isEnd keeps later ticks from closing it again. Time running
// out during a claim is acted on at the first tick after isEnd is released.
Routine ActivityDeliciousCandy::timerCountDown() {
    while (true) {
        co_await Seconds(kTick);
        const int left = GetDeliciousCandyTimeLeftInSeconds();
        Text_timer->SetText(M_Functions::GetTimerInHMS(left));
        if (left <= 0 && !isEnd) ClosePopupBase();
    }
}

void ActivityDeliciousCandy::CloseButtonClick() {
    PlayClick();
    if (!isEnd) ClosePopupBase();
}

void ActivityDeliciousCandy::PlayButtonClick() {
    if (isEnd || Common_Expand::isTimeLock("PlayButtonClick", 1)) return;
    PlayClick();
    if (!isFull) return ClosePopupBase();
    isFull = false;
    // From here the play and close buttons and the countdown are held off until changeProgress
    // releases the flag.
    isEnd = true;
    _giftAnim->Play("libaonotag_TC1");
    tween::Fade(Text_target, 0, kFadeSeconds);
    tween::Scale(Img_target->object(), 0.0f, kTargetOutSeconds).SetEase(Ease::InBack);
    tween::Fade(Img_Bar_Bg, 0, kFadeSeconds);
    StartRoutine(GetRewards());
    // Stage 5 is the last of six and has no token after it, so the delayed step must leave before
    // it indexes candyLevel + 1.
    const bool last = candyLevel + 1 >= kDeliciousCandyStages;
    delayCall(this, kNextDelay, [this, last] {
        Rect_Bar->SetActive(false);
        if (last) {
            tween::Scale(playButton_, 0.0f, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] {
                playButton_->SetActive(false);
            });
            return;
        }
        Lollipops[candyLevel + 1]->object()->SetParent(Tran_Ready, Keep::World);
        // The label is swapped between the two fades, while it cannot be seen.
        tween::Fade(Text_Play, 0, kPlayFade).OnComplete(this, [this] {
            Text_Play->SetText(Words(LanguageText::activity_btt_play));
            tween::Fade(Text_Play, 1, kPlayFade);
        });
    });
}

// The gift is chosen from the stage as it stands before the wait, because the pack moves the saved
// stage on. Afterwards candyLevel still names the claimed stage: at 5, 5 + 1 reaches the stage
// count and the event ends instead of changing level.
Routine ActivityDeliciousCandy::GetRewards() {
    const int stage = DeliciousCandyLevel();
    if (EventRewardBox::Instance) {
        co_await EventRewardBox::Instance->OpenRewards(ActivityName::DeliciousCandy, GiftOf(stage), {});
    }
    if (candyLevel + 1 >= kDeliciousCandyStages) {
        isEnd = false;
        ClosePopupBase();
        // Recorded before the redraw of activities, so that the draw runs with this event already
        // marked as complete.
        SetIsDeliciousCandyComplete(true);
        EventDraw::RefreshAllActivityNew();
    } else {
        changeLevel();
    }
}

// Relies on the pack having raised the saved level: at a saved 3, token 2 is put aside and token 3
// becomes active. GetRewards calls this only when another stage follows, which keeps candyLevel +
// 1 within the tokens.
void ActivityDeliciousCandy::changeLevel() {
    candyLevel = DeliciousCandyLevel() - 1;
    if (candyLevel < 0) return Log::Error("活动等级错误");
    const Ref<Lollipop> done = Lollipops[candyLevel];
    const Ref<Lollipop> next = Lollipops[candyLevel + 1];
    // The side the finished token takes is passed on to the next one, whose animation is picked to
    // match it.
    const int side = done->ChangeState(
        LollipopState::Complete, otherLollipopTranInfos[candyLevel], kTokenSeconds,
        [this, done] { done->object()->SetParent(Tran_Completes, Keep::World); }, 1);
    // True when the next token is the last one, as with candyLevel 4 and six stages. This nudge
    // ends at 0.5 s, before ChangeState starts the token's real move at 0.85 s.
    if (candyLevel + 2 == kDeliciousCandyStages) {
        tween::LocalMove(next->object(), Vec2(next->object()->localPosition()) + Vec2(-20, 60), 0.5f);
    }
    next->ChangeState(LollipopState::Active, activeLollipopTranInfos[candyLevel + 1], kTokenSeconds, {}, side);
    delayCall(this, kStageChangeSeconds, [this, next] {
        next->object()->SetParent(Tran_Active, Keep::World);
        changeProgress();
        if (const Ref<Map_SpecialButton> button = TheButton()) button->AddProgress(0);
    });
}

void ActivityDeliciousCandy::changeProgress() {
    candyLevel = DeliciousCandyLevel();
    candyCollectCount = DeliciousCandyCollectCount();
    currentScore = minScore;
    _giftAnim->SetSkin(fmt::format("liwu_{}", GiftOf(candyLevel)));
    _giftAnim->Play("libaonotag_RC");
    // The wait lets the gift's entrance begin first. The target was shrunk to 0 by
    // PlayButtonClick, so its picture changes unseen before it grows back, and clearing isEnd
    // makes the buttons and the countdown's close work again.
    delayCall(this, kTargetOutSeconds, [this] {
        isEnd = false;
        const std::array<int, 6> targets = GetDeliciousCandyTargetList();
        Img_target->picture = targets_.at(targets[std::clamp(candyLevel, 0, kDeliciousCandyStages - 1)]);
        tween::Scale(Img_target->object(), 1.0f, kTargetOutSeconds).SetEase(Ease::OutBack);
        tween::Fade(Text_target, 1, kTargetOutSeconds);
        tween::Fade(Img_Bar_Bg, 1, kTargetOutSeconds);
        Text_target->SetText(fmt::format("{}/{}", candyCollectCount, NeedOf(candyLevel)));
        Rect_Bar->SetActive(true);
        Rect_Bar->SetSize(Vec2(currentScore, kBarHeight));
    });
}

void ActivityDeliciousCandy::ShowPirzeUI() {
    Popup_RewardTips::Open(m_CommonPrizeUI,
                           Activity_Config::Inst().GetRewards(ActivityName::DeliciousCandy, DeliciousCandyLevel()),
                           m_PrizeTrans->position(), kTipsRise);
}

void ActivityDeliciousCandy::ClosePopupBase() {
    isEnd = true;
    ActivityPopupBase::ClosePopupBase();
    EventArrival::Continue(ArrivalStep::AcitivityDeliciousCandyShowEnd);
    // Returns the glow to the pool at the close instead of leaving it until the tokens are
    // destroyed.
    for (const Ref<Lollipop> token : Lollipops) token->HideEffect();
}

// Checks the test mode itself as well as relying on the hidden button. The count goes to the save
// first and refreshProgress reads it back, so the bar can turn full at once; the map button's
// share is capped at 1.
void ActivityDeliciousCandy::AddCount() {
    if (!M_Functions::IsTestMod()) return;
    SetDeliciousCandyCollectCount(DeliciousCandyCollectCount() + kTestAdd);
    refreshProgress();
    if (const Ref<Map_SpecialButton> button = TheButton()) {
        button->AddProgress(std::min(1.0f, static_cast<float>(DeliciousCandyCollectCount()) /
                                               GetDeliciousCandyNeedCountByLevel(DeliciousCandyLevel())));
    }
}

}  // namespace quintaro
