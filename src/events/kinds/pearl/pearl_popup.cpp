/*
 * Draws the ladder of shells and gift boxes from the saved progress and plays the change that the
 * player has just brought about. InitPopupBase lays out the slots and then starts the show that
 * fits: a gift to claim, a step up after a win, or a walk back to the first level after a loss. A
 * step up runs from NewPopupProcess through Climb to the play button, and StepClaimed enters the
 * same path after a claim. The drawing is based on activityLevel, while canPlay and claiming_ hold
 * the play button back during a show.
 */
#include "events/kinds/pearl/pearl_popup.h"

#include "core/save/game_data.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/formatting.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/scene/app.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "events/manager/map_visit.h"
#include "events/popups/reward_tips.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityPearl);

namespace {

using namespace M_GameData;

// The values are used as indexes into levelSprite, so their order must match the pictures bound
// there.
enum SlotLook { kAhead, kCurrent, kPassed };
constexpr int kOpenedGift = 1;

constexpr float kPulseScale = 1.03f, kPulseSeconds = 2;
constexpr float kPrizeDelay = 0.5f, kGiftGrowSeconds = 0.5f;
constexpr float kBoxLoopDelay = 0.05f;
// The reveal delay must stay below the climb delay: the clip is put on, frozen, at 0.1 seconds and
// set running from 0.5 seconds on.
constexpr float kRevealDelay = 0.1f, kClimbDelay = 0.5f, kShrinkSeconds = 0.5f;
constexpr float kMarkerSeconds = 0.5f;
constexpr float kResetLead = 0.5f, kMarkerGone = 1, kSlotStep = 0.5f, kReopenDelay = 0.5f, kTopGiftSeconds = 0.6f;
constexpr float kTipsRise = 70;

void ShowNative(Ref<Image> image, const Picture& picture) {
    image->picture = picture;
    image->SetNativeSize();
}

}  // namespace

void ActivityPearl::Bind(Binder& bind) {
    SoloLadderPopup::Bind(bind);
    bind.Field("levelSprite", levelSprite);
    bind.Field("giftBoxSprite", giftBoxSprite);
    bind.Field("level", level_);
    bind.Field("pearlAnimGo", pearlAnimGo);
    bind.Field("giftBoxAnim", giftBoxAnim);
    bind.Field("step", step);
    bind.Field("playButton", playButton);
    bind.Field("m_PrizeTrans", m_PrizeTrans);
    bind.Action("play", &ActivityPearl::playButtonClick);
    // Each of these actions fixes its own step; the plus sign turns the captureless lambda into a
    // plain function pointer.
    bind.Action(
        "prize0", +[](ActivityPearl& popup) { popup.ShowPirzeUI(0); });
    bind.Action(
        "prize1", +[](ActivityPearl& popup) { popup.ShowPirzeUI(1); });
    bind.Action(
        "prize2", +[](ActivityPearl& popup) { popup.ShowPirzeUI(2); });
}

// Returns 0 both for the first gift and for a level without one, so callers that must tell these
// apart test IsRewardLevel first.
int ActivityPearl::GetRewardIndexByLevel(int level) const {
    if (!_activityConfigData) return 0;
    const auto& steps = _activityConfigData->rewardGroups;
    for (int i = 0; i < SizeOf(steps); ++i) {
        if (steps[i].RewardLevel == level) return i;
    }
    return 0;
}

bool ActivityPearl::IsRewardLevel(int level) const {
    if (!_activityConfigData) return false;
    return std::ranges::any_of(_activityConfigData->rewardGroups,
                               [level](const auto& reward) { return reward.RewardLevel == level; });
}

bool ActivityPearl::IsClaimed(int level) const {
    // Meaningful for levels that hold a gift. With gifts on levels 3, 6 and 10 and a next reward
    // index of 1, level 3 has index 0 and is claimed, while level 6 has index 1 and is not.
    return GetRewardIndexByLevel(level) < GetActivityNextRewardIndex();
}

Ref<Object> ActivityPearl::GiftPicture(int number) const {
    // Follows the template's nesting by position, so the picture must stay the first child of the
    // slot's first child.
    return Slot(number)->object()->child(0)->child(0);
}

Ref<Object> ActivityPearl::OpenGift(int number) const {
    return Slot(number)->object()->Find("OpenGift");
}

Ref<Skeleton> ActivityPearl::GiftBox(int number) const {
    // The boxes follow the order of the reward groups, not that of the slots.
    return giftBoxAnim.at(GetRewardIndexByLevel(number));
}

void ActivityPearl::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::Pearl);
    const EventMapVisit& visit = MapVisit();
    // After a loss the ladder is first drawn at the level that was lost, so that NewReset has
    // something to walk back from.
    activityLevel = visit.activityIsFail ? visit.lastActivityLevel : GetActivityLevel();
    for (const Ref<Skeleton> box : giftBoxAnim) {
        box->onEvent.Connect(this, [this](const TrackEntry&, const std::string&) { OnClipEvent(); });
    }
    initializeMap();
    initializeProfile();

    if (GetActivityTakePrize()) {
        const int k = GetActivityNextRewardIndex();
        const int gift = _activityConfigData->rewardGroups.at(k).RewardLevel;
        playButton->SetActive(false);
        Slot(gift)->SetEnabled(false);
        GiftPicture(gift)->SetActive(false);
        const Ref<Skeleton> box = giftBoxAnim.at(k);
        box->object()->SetActive(true);
        canPlay = false;
        claiming_ = true;
        PutMarkerOn(gift);
        delayCall(this, kPrizeDelay, [this, box, gift] {
            // The rewards open only once the box's clip has ended and the opened gift has begun to
            // grow in its place.
            box->Play("TC")->onComplete.ConnectOnce(this, [this, box, gift](const TrackEntry&) {
                const Ref<Object> open = OpenGift(gift);
                open->SetActive(true);
                open->SetScale(0);
                tween::Scale(open, 1.0f, kGiftGrowSeconds);
                box->object()->SetActive(false);
                StartRoutine(GetRewards());
            });
        });
    } else if (GetActivityWin()) {
        NewPopupProcess(true);
    }
    // Cleared once it has been read, so that the step up is not played again on the next opening.
    SetActivityWin(false);
    if (visit.activityIsFail && activityLevel != 1) StartRoutine(NewReset());
    StartSoloPopup();
    UpdateHeadFrameImage();
    InitHeadImg();
}

// A gift claimed in an earlier climb is drawn open even above the current level. On the current
// level an unclaimed gift switches its slot off and shows the looping box instead; when a claim is
// due, the slot gets the plain look and InitPopupBase takes over from there.
void ActivityPearl::initializeMap() {
    const int claimedBelow = GetActivityNextRewardIndex();
    for (int number = 1; number <= TotalLevels(); ++number) {
        const Ref<Image> slot = Slot(number);
        const bool gift = IsRewardLevel(number);
        const bool claimed = gift && GetRewardIndexByLevel(number) < claimedBelow;
        if (gift) GiftBox(number)->object()->SetActive(false);
        if (number < activityLevel) {
            if (gift) {
                GiftPicture(number)->SetActive(false);
                ShowNative(slot, giftBoxSprite[kOpenedGift]);
            } else {
                ShowNative(slot, levelSprite[kPassed]);
            }
        } else if (number > activityLevel) {
            ShowNative(slot, levelSprite[kAhead]);
            if (claimed) {
                GiftPicture(number)->SetActive(false);
                ShowNative(slot, giftBoxSprite[kOpenedGift]);
            }
        } else if (GetActivityTakePrize()) {
            ShowNative(slot, levelSprite[kAhead]);
        } else if (!gift) {
            ShowNative(slot, levelSprite[kCurrent]);
        } else if (claimed) {
            GiftPicture(number)->SetActive(false);
            ShowNative(slot, giftBoxSprite[kOpenedGift]);
        } else {
            GiftPicture(number)->SetActive(false);
            slot->SetEnabled(false);
            const Ref<Skeleton> box = GiftBox(number);
            box->object()->SetActive(true);
            delayCall(this, kBoxLoopDelay, [box] { box->Play("XH", true); });
        }
        Pulse(slot);
    }
}

void ActivityPearl::initializeProfile() {
    // A finished ladder has no slot for the next level: with ten levels, level 11 puts the marker
    // on 10.
    PutMarkerOn(std::min(activityLevel, TotalLevels()));
}

void ActivityPearl::PutMarkerOn(int number) {
    step->SetLocalPosition(SpotOf(number));
    step->SetScale(1);
}

Vec3 ActivityPearl::SpotOf(int number) const {
    // The marker stays where the template puts it, after the ladder, so that it is drawn over every shell and under
    // any popup that opens over this one.
    return step->parent()->WorldToLocal(Slot(number)->object()->position());
}

void ActivityPearl::Pulse(Ref<Image> slot) {
    // Ends the earlier pulse, since CloseState starts one again on slots that initializeMap has
    // already set going.
    tween::Kill(slot->object());
    slot->object()->SetScale(1);
    tween::Scale(slot->object(), kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

void ActivityPearl::ShowPlayButton() {
    playButton->SetActive(true);
    playButton->SetScale(0);
    tween::Scale(playButton, 1.0f, 0.3f).SetEase(Ease::OutBack);
}

Ref<Skeleton> ActivityPearl::MakePearl(int number) {
    const Ref<Object> made = Instantiate(pearlAnimGo, Slot(number)->object());
    made->SetLocalPosition(Vec2(0, 0));
    return made->Get<Skeleton>();
}

// Shows the new level's shell or box and then lets the marker climb to it from the slot below;
// play is barred until Climb. `withDelay` gives a popup that is just opening a tenth of a second
// before the shell replaces its slot, while after a claim the shell is put on at once.
void ActivityPearl::NewPopupProcess(bool withDelay) {
    const int next = activityLevel;
    if (next > TotalLevels()) return;
    if (next != 1) PutMarkerOn(next - 1);
    playButton->SetActive(false);
    canPlay = false;
    if (IsRewardLevel(next)) {
        // A gift claimed in an earlier climb has nothing to reveal, so the marker moves up without
        // a show.
        if (IsClaimed(next)) {
            delayCall(this, kClimbDelay, [this] { Climb(); });
            return;
        }
        const Ref<Skeleton> box = GiftBox(next);
        box->object()->SetActive(true);
        // A time scale of 0 holds the box's clip still until the gift's picture has shrunk away.
        box->timeScale = 0;
        delayCall(this, kRevealDelay, [this, box, next] {
            box->Play("zhenzhulihechuxian");
            Slot(next)->SetEnabled(false);
            GiftPicture(next)->SetActive(true);
            GiftPicture(next)->SetScale(1);
        });
        delayCall(this, kClimbDelay, [this, box, next] {
            tween::Scale(GiftPicture(next), 0.0f, kShrinkSeconds).OnComplete(this, [this, box] {
                box->timeScale = 1;
                box->Play("zhenzhulihechuxian")->onComplete.ConnectOnce(this, [this](const TrackEntry&) { Climb(); });
                box->Queue("XH", true);
            });
        });
        return;
    }
    pearlAnim = MakePearl(next);
    pearlAnim->timeScale = 0;
    if (withDelay) {
        delayCall(this, kRevealDelay, [this, next] {
            Slot(next)->SetEnabled(false);
            pearlAnim->Play("2_open");
        });
    } else {
        pearlAnim->Play("2_open");
        delayCallFrames(this, 0, [this, next] { Slot(next)->SetEnabled(false); });
    }
    delayCall(this, kClimbDelay, [this] {
        pearlAnim->timeScale = 1;
        // The gift boxes got this handler in InitPopupBase; a shell is made at run time and needs
        // its own.
        pearlAnim->onEvent.Connect(this, [this](const TrackEntry&, const std::string&) { OnClipEvent(); });
        pearlAnim->Play("2_open")->onComplete.ConnectOnce(this, [this](const TrackEntry&) { Climb(); });
        pearlAnim->Queue("open_wait", true);
    });
}

void ActivityPearl::Climb() {
    // Play is allowed from here on, but its button stays hidden until the marker lands half a
    // second later.
    canPlay = true;
    tween::LocalMove(step, SpotOf(activityLevel), kMarkerSeconds);
    tween::Scale(step, 1.0f, kMarkerSeconds).OnComplete(this, [this] { ShowPlayButton(); });
}

// Closes the slots one by one from the lost level down to 1 and then brings the marker back in
// there. A loss on level 4 takes 0.5 + 1 + 4 × 0.5 = 3.5 seconds before the marker returns; a
// claimed first gift on the way is passed over without its half second, which makes it 3.
Routine ActivityPearl::NewReset() {
    const int lost = activityLevel;
    if (IsRewardLevel(lost) && !IsClaimed(lost)) {
        Slot(lost)->SetEnabled(false);
        GiftPicture(lost)->SetActive(false);
        const Ref<Skeleton> box = GiftBox(lost);
        box->object()->SetActive(true);
        delayCallFrames(this, 0, [box] { box->Play("XH", true); });
    }
    PutMarkerOn(lost);
    canPlay = false;
    playButton->SetActive(false);
    co_await Seconds(kResetLead);
    tween::Scale(step, 0.0f, kMarkerSeconds);
    co_await Seconds(kMarkerGone);

    const int firstGift =
        _activityConfigData->rewardGroups.empty() ? 0 : _activityConfigData->rewardGroups[0].RewardLevel;
    for (int number = lost; number >= 1; --number) {
        if (number == firstGift && IsClaimed(number)) continue;
        CloseState(number);
        co_await Seconds(kSlotStep);
    }

    PutMarkerOn(1);
    step->SetScale(0);
    tween::Scale(step, 1.0f, kMarkerSeconds).OnComplete(this, [this] { ShowPlayButton(); });
    tween::Scale(GiftPicture(TotalLevels()), 1.0f, kTopGiftSeconds);
    canPlay = true;
    // Cleared at the end of the walk, so that a popup opened later starts from the saved level
    // again.
    MapVisit().activityIsFail = false;
}

// Takes one slot back to the look of a level still ahead. On the lost level a box or shell plays
// its closing clip before the slot returns, and a claimed gift merely has its slot switched on
// again. Below that level shells close in the same way, while gifts keep their look and just
// pulse.
void ActivityPearl::CloseState(int number) {
    const Ref<Image> slot = Slot(number);
    const bool gift = IsRewardLevel(number);
    if (number == activityLevel) {
        slot->SetEnabled(false);
        if (gift && !IsClaimed(number)) {
            const Ref<Skeleton> box = GiftBox(number);
            box->Play("zhenzhulihexiaoshi")->onComplete.ConnectOnce(this, [this, slot, box, number](const TrackEntry&) {
                slot->SetEnabled(true);
                ShowNative(slot, levelSprite[kAhead]);
                box->object()->SetActive(false);
                delayCall(this, kReopenDelay, [this, number] {
                    const Ref<Object> picture = GiftPicture(number);
                    picture->SetActive(true);
                    picture->SetScale(0);
                    tween::Scale(picture, 1.0f, kGiftGrowSeconds);
                });
            });
        } else if (gift) {
            slot->SetEnabled(true);
        } else {
            const Ref<Skeleton> shell = MakePearl(number);
            shell->onEvent.Connect(this, [this](const TrackEntry&, const std::string&) { OnClipEvent(); });
            shell->Play("3_close")->onComplete.ConnectOnce(this, [this, slot, shell](const TrackEntry&) {
                slot->SetEnabled(true);
                ShowNative(slot, levelSprite[kAhead]);
                Destroy(shell->object());
            });
        }
    } else if (!gift) {
        slot->SetEnabled(false);
        const Ref<Skeleton> shell = MakePearl(number);
        pearlAnim = shell;
        const Ref<TrackEntry> closing = shell->Play("zhenzhubihe");
        // Level 1 keeps its shell, which opens again in the slot's place because the new climb
        // starts there.
        if (number != 1) {
            closing->onComplete.ConnectOnce(this, [this, slot, shell](const TrackEntry&) {
                slot->SetEnabled(true);
                ShowNative(slot, levelSprite[kAhead]);
                Destroy(shell->object());
            });
        } else {
            shell->onEvent.Connect(this, [this](const TrackEntry&, const std::string&) { OnClipEvent(); });
            shell->Queue("2_open", false, 0, kReopenDelay);
            shell->Queue("open_wait", true);
        }
    }
    Pulse(slot);
}

Routine ActivityPearl::GetRewards() {
    co_await ActivityManage::OpenSoloRewards(ActivityName::Pearl);
}

void ActivityPearl::StepClaimed(bool last, bool beforeEnd) {
    if (!last) {
        // The level is read again, as the value taken on opening dates from before the claim.
        // After the last gift there is no further step to show.
        activityLevel = GetActivityLevel();
        NewPopupProcess(false);
    }
    ActivityPopupBase::StepClaimed(last, beforeEnd);
}

void ActivityPearl::playButtonClick() {
    PlayClick();
    // isEnd makes the first accepted tap the one that starts the level; a tap during a show or a
    // claim gives the click sound and nothing more.
    if (isEnd || !canPlay || claiming_) return;
    isEnd = true;
    ActivityManage::GoActivityCheckpoint();
}

void ActivityPearl::ShowPirzeUI(int stepIndex) {
    if (stepIndex >= SizeOf(m_PrizeTrans)) return;
    OpenRewardTips(ActivityName::Pearl, stepIndex, m_PrizeTrans[stepIndex], kTipsRise);
}

void ActivityPearl::OnClipEvent() {
    LevelSounds::PlayAudio(M_AudioName::Item_Machine_Create);
}

}  // namespace quintaro
