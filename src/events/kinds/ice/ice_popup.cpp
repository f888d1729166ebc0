/*
 * Draws the ladder's slots at rest, then plays at most one scene on top: the prize opening, the
 * step up after a win, or the fall back to slot 1 after a loss. InitPopupBase picks the scene from
 * the saved flags and the map visit, once InitPopup has set activityLevel and the slots' looks.
 * The scenes run on delays, tweens and clip callbacks, and share canPlay, the marker and the gift
 * pack's skeleton. A win or a reset hides the play button and gives it back only when the marker
 * has landed, through PutMarkerOn and ShowPlayButton.
 */
#include "events/kinds/ice/ice_popup.h"

#include "core/save/game_data.h"
#include "core/sound/level_sounds.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "events/popups/reward_tips.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityIce);

namespace {

using namespace M_GameData;

// The values index levelSprite, so the bound pictures must come in this order.
enum SlotLook { kAhead, kCurrent, kPassed };

constexpr float kGiftRestScale = 1.8f;
constexpr float kPulseScale = 1.03f, kPulseSeconds = 2;
constexpr float kPrizeDelay = 0.5f;
constexpr float kGiftShrinkSeconds = 0.5f;
constexpr float kMarkerSeconds = 0.5f;
constexpr float kCandyFreeze = 0.01f, kCandyDelay = 0.5f;
constexpr float kResetLead = 0.5f, kMarkerGone = 1, kSlotStep = 0.3f, kEmergeDelay = 0.5f;
constexpr float kTipsRise = 70;

// The size is taken after the picture is set, because it follows the picture then in place.
void SafeNative(Ref<Image> image, const Picture& picture) {
    image->picture = picture;
    image->SetNativeSize();
}

}  // namespace

void ActivityIce::Bind(Binder& bind) {
    SoloLadderPopup::Bind(bind);
    bind.Field("levelSprite", levelSprite);
    bind.Field("level", level_);
    bind.Field("snowAnimGo", snowAnimGo);
    bind.Field("giftPackAnim", giftPackAnim);
    bind.Field("step", step);
    bind.Field("playButton", playButton);
    bind.Field("m_PrizeTrans", m_PrizeTrans);
    bind.Action("play", &ActivityIce::playButtonClick);
    bind.Action("prize", &ActivityIce::ShowPirzeUI);
}

int ActivityIce::TotalLevels() const {
    return _activityConfigData ? _activityConfigData->totalLevel : 0;
}

void ActivityIce::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    // The config comes before InitPopup, since TotalLevels() is 0 without it and Slot(0) is out of
    // range.
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::Ice);
    InitPopup();
    giftPackAnim->onEvent.Connect(this, [this](const TrackEntry&, const std::string&) { OnClipEvent(); });

    EventMapVisit& visit = MapVisit();
    // A prize to take goes before a win, and a win before a loss. While the prize opens, claiming_
    // also keeps playButtonClick from starting a level.
    if (GetActivityTakePrize()) {
        PutMarkerOn(TotalLevels(), false);
        playButton->SetActive(false);
        canPlay = false;
        claiming_ = true;
        // The skeleton is held still for half a second; time must run again before "TC" plays, or
        // its completion would never come to start the rewards.
        giftPackAnim->timeScale = 0;
        delayCall(this, kPrizeDelay, [this] {
            giftPackAnim->timeScale = 1;
            giftPackAnim->Play("TC")->onComplete.ConnectOnce(this,
                                                             [this](const TrackEntry&) { StartRoutine(GetRewards()); });
        });
    } else if (GetActivityWin()) {
        // activityLevel 1 is left out because ResetLevel hands control back from its loop over the
        // slots below the lost one; with none below, the play button would stay hidden.
        WinAnim();
    } else if (visit.activityIsFail && activityLevel != 1) {
        StartRoutine(ResetLevel());
    }
    // Cleared only now, since InitPopup and the choice above both read it; the next opening then
    // shows the ladder at rest instead of repeating the win.
    SetActivityWin(false);
    UpdateHeadFrameImage();
    InitHeadImg();
    StartSoloPopup();
}

void ActivityIce::InitPopup() {
    const EventMapVisit& visit = MapVisit();
    // After a loss the slots are first drawn as they stood at the lost level, so that ResetLevel
    // has something to turn back.
    activityLevel = visit.activityIsFail ? visit.lastActivityLevel : GetActivityLevel();
    const int total = TotalLevels();
    // The cap keeps the loop on the ladder: with 10 levels and activityLevel 12 it marks slots 1
    // to 10. At activityLevel 4 it marks 1 to 3.
    for (int slot = 1; slot < std::min(activityLevel, total + 1); ++slot) SafeNative(Slot(slot), levelSprite[kPassed]);
    const Ref<Image> last = Slot(total);
    const Ref<Object> gift = last->object()->child(0);
    giftPackAnim->object()->SetActive(activityLevel >= total);
    if (activityLevel > total) {
        gift->SetActive(false);
        // Only the slot's own image is switched off. Its object stays active, because the marker
        // hangs under it.
        last->SetEnabled(false);
    } else if (activityLevel == total) {
        last->SetEnabled(false);
        // After a win the gift stays in view, as WinAnim shrinks it and starts "XH" itself.
        if (!GetActivityWin()) {
            delayCall(this, 0.1f, [this, gift] {
                gift->SetActive(false);
                giftPackAnim->Play("XH", true);
            });
        }
    } else if (GetActivityWin()) {
        // The picture makes room for the candy that WinAnim puts in this slot.
        Slot(activityLevel)->SetEnabled(false);
    } else {
        SafeNative(Slot(activityLevel), levelSprite[kCurrent]);
    }
    for (const Ref<Image> slot : level_) Pulse(slot);
    // After a win the marker must start one slot lower, so its place is left to WinAnim.
    if (!GetActivityWin()) PutMarkerOn(std::min(activityLevel, total), false);
}

void ActivityIce::Pulse(Ref<Image> slot) {
    // Ending the old tween and going back to scale 1 keeps one endless pulse on a slot, between 1
    // and 1.03, however often this is called.
    tween::Kill(slot->object());
    slot->object()->SetScale(1);
    tween::Scale(slot->object(), kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

void ActivityIce::PutMarkerOn(int level, bool grow) {
    // Keeping the world position leaves the marker where it was seen, so the move to the new
    // slot's centre can be animated. Without `grow` it jumps there at once.
    step->SetParent(Slot(level)->object(), Keep::World);
    if (!grow) {
        step->SetLocalPosition(Vec2(0, 0));
        step->SetScale(1);
        return;
    }
    tween::LocalMove(step, Vec2(0, 0), kMarkerSeconds);
    tween::Scale(step, 1.0f, kMarkerSeconds).OnComplete(this, [this] { ShowPlayButton(); });
}

void ActivityIce::ShowPlayButton() {
    playButton->SetActive(true);
    playButton->SetScale(0);
    tween::Scale(playButton, 1.0f, 0.3f).SetEase(Ease::OutBack);
}

Ref<Skeleton> ActivityIce::MakeCandy(int level) {
    const Ref<Object> made = Instantiate(snowAnimGo, Slot(level)->object());
    made->SetLocalPosition(Vec2(0, 0));
    const Ref<Skeleton> candy = made->Get<Skeleton>();
    // Connected for each candy made, so that its clip events sound like those of the gift pack.
    candy->onEvent.Connect(this, [this](const TrackEntry&, const std::string&) { OnClipEvent(); });
    return candy;
}

void ActivityIce::WinAnim() {
    playButton->SetActive(false);
    canPlay = false;
    // activityLevel is already the level after the won one: with level 3 won it is 4, the marker
    // starts on slot 3 and the candy rises in slot 4. It must be at least 2 here.
    PutMarkerOn(activityLevel - 1, false);
    const int total = TotalLevels();
    if (activityLevel == total) {
        const Ref<Object> gift = Slot(activityLevel)->object()->child(0);
        giftPackAnim->timeScale = 0;
        delayCall(this, kPrizeDelay, [this, gift] {
            tween::Scale(gift, 0.0f, kGiftShrinkSeconds).OnComplete(this, [this] {
                giftPackAnim->timeScale = 1;
                // The looping "XH" is queued behind this clip, so the handler hangs on the first
                // clip's own entry and the marker moves once.
                giftPackAnim->Play("baokai")->onComplete.ConnectOnce(this, [this](const TrackEntry&) {
                    canPlay = true;
                    PutMarkerOn(activityLevel, true);
                });
                giftPackAnim->Queue("XH", true);
            });
        });
        return;
    }
    snowSugarAnim = MakeCandy(activityLevel);
    snowSugarAnim->timeScale = 0;
    // The clip is set while time stands still, then started afresh at 0.5 seconds with time
    // running; only that second start carries the completion handler.
    delayCall(this, kCandyFreeze, [this] { snowSugarAnim->Play("tang"); });
    delayCall(this, kCandyDelay, [this] {
        snowSugarAnim->timeScale = 1;
        snowSugarAnim->Play("tang")->onComplete.ConnectOnce(this, [this](const TrackEntry&) {
            canPlay = true;
            PutMarkerOn(activityLevel, true);
        });
        snowSugarAnim->Queue("tangdaiji", true);
    });
}

Routine ActivityIce::ResetLevel() {
    playButton->SetActive(false);
    canPlay = false;
    // The pulses stop before slots are swapped; Pulse starts them again on each slot that turns
    // back.
    for (const Ref<Image> slot : level_) tween::Kill(slot->object());
    // This wait also outlasts the 0.1 second delay in InitPopup, whose "XH" would otherwise
    // replace the clips played below.
    co_await Seconds(kResetLead);
    tween::Scale(step, 0.0f, kMarkerSeconds);
    co_await Seconds(kMarkerGone);

    const int lost = activityLevel;
    // Two ways on: a loss on the last slot holds the routine until the gift pack has closed, any
    // other loss lets the lower slots follow while the first is still turning.
    resetSettled_ = false;
    if (giftPackAnim->object()->activeSelf()) {
        const Ref<Image> last = Slot(TotalLevels());
        last->SetEnabled(false);
        giftPackAnim->Play("TC");
        giftPackAnim->Queue("xueqiumaochu")->onComplete.ConnectOnce(this, [this, last](const TrackEntry&) {
            const Ref<Object> gift = last->object()->child(0);
            gift->SetActive(true);
            gift->SetScale(0);
            tween::Scale(gift, kGiftRestScale, kMarkerSeconds);
            last->SetEnabled(true);
            SafeNative(last, levelSprite[kAhead]);
            Pulse(last);
            giftPackAnim->object()->SetActive(false);
            resetSettled_ = true;
        });
    } else {
        const Ref<Skeleton> candy = MakeCandy(lost);
        const Ref<Image> slot = Slot(lost);
        slot->SetEnabled(false);
        candy->Play("tangxuetuichang");
        candy->Queue("xueqiuchuchang", false, 0, kEmergeDelay)
            ->onComplete.ConnectOnce(this, [this, slot, candy](const TrackEntry&) {
                slot->SetEnabled(true);
                SafeNative(slot, levelSprite[kAhead]);
                Pulse(slot);
                Destroy(candy->object());
            });
        resetSettled_ = true;
    }
    while (!resetSettled_) co_await NextFrame();
    co_await Seconds(kSlotStep);

    // Slots start 0.3 seconds apart without waiting for each other: after losing level 4, slot 4
    // turns first, then 3, 2 and 1. Each handler captures its own slot and candy, as several are
    // under way together.
    for (int level = lost - 1; level >= 1; --level) {
        const Ref<Skeleton> candy = MakeCandy(level);
        const Ref<Image> slot = Slot(level);
        slot->SetEnabled(false);
        candy->Play("tangtuichang");
        const bool first = level == 1;
        candy->Queue("xueqiuchuchang", false, 0, kEmergeDelay)
            ->onComplete.ConnectOnce(this, [this, slot, candy, first](const TrackEntry&) {
                if (!first) {
                    slot->SetEnabled(true);
                    SafeNative(slot, levelSprite[kAhead]);
                    Pulse(slot);
                    Destroy(candy->object());
                    return;
                }
                // Slot 1 is the level to play next, so its candy stays and its image remains off.
                // The loss counts as shown only from here.
                snowSugarAnim = candy;
                canPlay = true;
                MapVisit().activityIsFail = false;
                candy->Play("tang")->onComplete.ConnectOnce(this, [this](const TrackEntry&) {
                    // The marker was shrunk at the start, so it grows from nothing on slot 1, and
                    // its landing brings the play button back.
                    step->SetScale(0);
                    PutMarkerOn(1, true);
                    const Ref<Object> gift = Slot(TotalLevels())->object()->child(0);
                    tween::Scale(gift, kGiftRestScale, kMarkerSeconds);
                });
                candy->Queue("tangdaiji", true);
            });
        co_await Seconds(kSlotStep);
    }
}

Routine ActivityIce::GetRewards() {
    co_await ActivityManage::OpenSoloRewards(ActivityName::Ice);
}

void ActivityIce::playButtonClick() {
    PlayClick();
    // isEnd lets one click through; canPlay holds clicks off while a win or reset is playing.
    if (isEnd || !canPlay || claiming_) return;
    isEnd = true;
    ActivityManage::GoActivityCheckpoint();
}

void ActivityIce::ShowPirzeUI() {
    OpenRewardTips(ActivityName::Ice, 0, m_PrizeTrans, kTipsRise);
}

void ActivityIce::OnClipEvent() {
    // Every clip event gives this one sound, whatever the event's name.
    LevelSounds::PlayAudio("Item_Icecream_Blast");
}

}  // namespace quintaro
