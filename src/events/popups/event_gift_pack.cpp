/*
 * Plays a chain in which each stage starts the next: the fade-in opens the box, the end of the
 * box's second clip starts the rewards flying, and the receive button appears after the last of
 * them. `Init` has to come first, since it stores the rewards and the callback that the later
 * stages read. The callback runs on the tap, before the screen has faded.
 */
#include "events/popups/event_gift_pack.h"

#include <fmt/format.h>

#include "core/sound/level_sounds.h"
#include "core/util/formatting.h"
#include "engine/base/lists.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityGiftPack);

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlySeconds = 1;
constexpr float kBetweenRewards = 0.3f;
constexpr float kBeforeReceive = 1;
constexpr float kEndWait = 0.6f;
/// The kinds that have a picture here: coins, the three boosters and lives.
constexpr int kShownKinds = 5;
}  // namespace

void ActivityGiftPack::Bind(Binder& bind) {
    bind.Field("rewardPrefab", rewardPrefab);
    bind.Field("oddNumberPoint", oddNumberPoint);
    bind.Field("complexPoint", complexPoint);
    bind.Field("startPoint", startPoint);
    bind.Field("rewardSprite", rewardSprite);
    bind.Field("giftPack", giftPack);
    bind.Field("receiveGo", receiveGo);
    bind.Action("receive", &ActivityGiftPack::ReceiveClick);
}

void ActivityGiftPack::Init(std::vector<ActivityReward> rewards, OnReceive callBack) {
    activityReward = std::move(rewards);
    receiveRewardCallBack = std::move(callBack);
    receiveGo->SetActive(false);
    object()->alpha = 0;
    tween::FadeGroup(object(), 1, kFadeSeconds).OnComplete(this, [this] { Open(); });
}

void ActivityGiftPack::Open() {
    giftPack->object()->SetActive(true);
    giftPack->Play("RC2")->onComplete.ConnectOnce(this,
                                                  [](const TrackEntry&) { LevelSounds::PlayAudio("secret_gift"); });
    giftPack->Queue("dakailibaoxiaoguo")->onComplete.ConnectOnce(this, [this](const TrackEntry&) {
        StartRoutine(FlyRewards());
    });
    giftPack->Queue("dakaijibaodaiji", true);
}

Routine ActivityGiftPack::FlyRewards() {
    // Three rewards use the odd layout and four the other. Rewards beyond the number of anchors
    // are not drawn, but the callback still receives them.
    const std::vector<Ref<Object>>& anchors = SizeOf(activityReward) % 2 == 1 ? oddNumberPoint : complexPoint;
    for (int i = 0; i < SizeOf(activityReward) && i < SizeOf(anchors); ++i) {
        const ActivityReward& reward = activityReward[i];
        const int type = static_cast<int>(reward.type);
        // A kind without a picture still takes up its place.
        if (type < kShownKinds && type < SizeOf(rewardSprite)) {
            const Ref<Object> item = Instantiate(rewardPrefab, anchors[i]);
            // The item is a child of its anchor, so it is put at the box in world terms and then
            // flies to local (0, 0), which is the anchor itself.
            item->SetPosition(startPoint->position());
            item->SetScale(0);
            tween::LocalMove(item, Vec2(0, 0), kFlySeconds);
            tween::Scale(item, 1.0f, kFlySeconds);
            const Ref<Image> image = item->Get<Image>();
            image->picture = rewardSprite[type];
            image->SetNativeSize();
            // A heart here is minutes of unlimited lives, which the claim grants.
            item->child(0)->Get<Text>()->SetText(reward.type == ActivityRewardType::Heart
                                                     ? M_Functions::UnlimitedTime(reward.number)
                                                     : fmt::format("x{}", reward.number));
            _rewardGos.push_back(item);
        }
        // Shorter than the one-second flight, so several rewards are in the air together.
        co_await Seconds(kBetweenRewards);
    }
    // With the wait above, this makes 1.3 s from the last item's start, so it has landed before
    // the button shows. Three rewards take 3 * 0.3 + 1 = 1.9 s in all.
    co_await Seconds(kBeforeReceive);
    receiveGo->SetActive(true);
}

void ActivityGiftPack::ReceiveClick() {
    if (received_) return;
    // Set before the callback, so that a second tap cannot hand the rewards out twice.
    received_ = true;
    receiveGo->SetActive(false);
    if (receiveRewardCallBack) receiveRewardCallBack(activityReward);
    StartRoutine(End());
}

Routine ActivityGiftPack::End() {
    tween::FadeGroup(object(), 0, kFadeSeconds);
    // Outlasts the fade of 0.5 s, so the screen is invisible when it is destroyed.
    co_await Seconds(kEndWait);
    Destroy(object());
}

}  // namespace quintaro
