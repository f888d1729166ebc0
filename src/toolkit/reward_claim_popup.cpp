/*
 * Builds one item per reward, lets them all fly out from a common start point and then removes the
 * popup and calls back. `Init` makes the items at scale zero and starts `Show`, which first waits
 * for the gift box if one is wanted, then gives each item its place and its tweens. The curves
 * bound from the template shape the motion, so the code sets only end values and lengths.
 */
#include "toolkit/reward_claim_popup.h"

#include "core/effects/pool_master.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/formatting.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

using enum RewardClaimItemType;

/// The fly-out lasts this many times the `time` of `Init`.
constexpr float kShowLength = 4.6f;
/// Each item starts up to this much later than the popup.
constexpr float kMostDelaySeconds = 0.2f;
// Added to the height from `PlaceOf` as the end value of the vertical tween: a place at 320 gives
// a target of 420.
constexpr float kRise = 100;
constexpr float kTiltDegrees = 8;
constexpr float kSparkleDelaySeconds = 0.3f;
constexpr float kSparkleSeconds = 2;

// Relies on the enum order: the four timed kinds must stay next to each other, from `FreeHeart` to
// `FreeFlyingSaucer`.
bool IsDuration(RewardClaimItemType type) {
    return type >= FreeHeart && type <= FreeFlyingSaucer;
}

void Sparkle(Ref<Object> item) {
    const Ref<Object> sparkle = PoolMaster::SpawnItem(PoolType::FX_tangguo_loop, item->position());
    sparkle->SetParent(item);
    sparkle->SetScale(1.0f);
    PoolMaster::DespawnAfter(sparkle, kSparkleSeconds);
}

}  // namespace

REGISTER_COMPONENT(RewardClaimPopup);

// The component must sit on the template's root. The popup does nothing, and does not remove
// itself, until `Init` is called.
Ref<RewardClaimPopup> RewardClaimPopup::Create() {
    return Instantiate(Template("LevelRes/RewardClaimPopup/RewardClaimPopup"))->Get<RewardClaimPopup>();
}

void RewardClaimPopup::Bind(Binder& bind) {
    bind.Field("item", itemTemplate_);
    bind.Field("rewardSprite", rewardSprite);
    bind.Field("rewardItemPar", rewardItemPar);
    bind.Field("effectGos", effectGos);
    bind.Field("startGo", startGo);
    bind.Field("giftPack", giftPack);
    bind.Field("scaleXCur", scaleXCur);
    bind.Field("scaleYCur", scaleYCur);
    bind.Field("posXCur", posXCur);
    bind.Field("posYCur", posYCur);
    bind.Field("alphaCur", alphaCur);
    bind.Field("alphaAllCur", alphaAllCur);
    bind.Field("rotateCur", rotateCur);
}

// Call it once per popup: items are added to `rewardGos` without clearing it, and `giftBoxIsShut_`
// is never set back. The items must exist before `Show` starts, since it takes their count from
// `rewardGos`. An empty list still waits out the full time and calls back.
void RewardClaimPopup::Init(Rewards rewards, OnShown callBack, float time, bool isShowGiftPack) {
    rewardClaimItemDatas = std::move(rewards);
    onShown_ = std::move(callBack);
    for (const RewardClaimItemData& reward : rewardClaimItemDatas) rewardGos.push_back(MakeItem(reward));
    LevelSounds::PlayAudio(M_AudioName::VictoryCollectionsShow);
    StartRoutine(Show(time, isShowGiftPack));
}

// Centres the row on x = 0. Two entries stand at -175 and 175, both at 320. Four stand at -450,
// -150, 150 and 450, the outer two at 165 and the inner two at 320, which makes an arch.
Vec2 RewardClaimPopup::PlaceOf(int index, int count) {
    constexpr float kHigh = 320;
    constexpr float kLow = 165;
    constexpr float kPairSpacing = 350;
    constexpr float kSpacing = 300;
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    if (count <= 2) return {fromMiddle * kPairSpacing, kHigh};
    return {fromMiddle * kSpacing, index == 0 || index == count - 1 ? kLow : kHigh};
}

std::string RewardClaimPopup::LabelOf(const RewardClaimItemData& reward) {
    if (IsDuration(reward.type)) return M_Functions::UnlimitedTime(reward.number);
    if (reward.type == NoAds || (reward.type >= Item_0 && reward.type <= Item_5)) return "";
    return fmt::format("x{}", reward.number);
}

Ref<Object> RewardClaimPopup::MakeItem(const RewardClaimItemData& reward) {
    const Ref<Object> item = Instantiate(itemTemplate_, rewardItemPar);
    item->SetLocalPosition(startGo->localPosition());
    item->SetScale(Vec2(0));
    item->Get<Text>("Label")->SetText(LabelOf(reward));
    // The kind's number is the index, so `rewardSprite` needs an entry for each kind up to `NoAds`
    // (16) and in enum order; `at` throws if the list is too short. `RoleSkin` is 999 and so has
    // to bring its own picture.
    item->Get<Image>("Picture")->picture =
        reward.type == RoleSkin ? reward.param : rewardSprite.at(static_cast<size_t>(reward.type));
    // Endless lives have a picture of their own; a booster wears a badge.
    item->Child("Endless")->SetActive(IsDuration(reward.type) && reward.type != FreeHeart);
    if (reward.type == NoAds) delayCall(item, kSparkleDelaySeconds, [item] { Sparkle(item); });
    return item;
}

// Ends on the skeleton's "daoju" event, not at the end of an animation, so the rewards can appear
// while the box is still moving. The animation must raise that event: without it the routine waits
// on, and neither the rewards nor the callback come.
Routine RewardClaimPopup::OpenGiftBox() {
    giftPack->object()->SetActive(true);
    giftPack->Play("RC2")->onComplete.Connect(
        this, [](const TrackEntry&) { LevelSounds::PlayAudio(M_AudioName::Secret_Gift); });
    giftPack->Queue("dakailibaoxiaoguo");
    giftPack->Queue("dakaijibaodaiji", true);
    giftPack->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) {
        if (event == "daoju") giftBoxIsShut_ = false;
    });
    while (giftBoxIsShut_) co_await NextFrame();
}

Routine RewardClaimPopup::Show(float time, bool isShowGiftPack) {
    if (isShowGiftPack) co_await OpenGiftBox();

    effectGos->SetActive(true);
    // With the default `time` of 0.5 this is 2.3 seconds, and the popup goes after 2.5. The extra
    // 0.2 covers the largest delay `FlyOut` can draw, so the last item finishes its motion too.
    const float seconds = time * kShowLength;
    const int count = static_cast<int>(rewardGos.size());
    for (int i = 0; i < count; ++i) FlyOut(rewardGos[i], PlaceOf(i, count), seconds);
    tween::FadeGroup(object(), 0, seconds + kMostDelaySeconds).SetEase(alphaAllCur);
    co_await Seconds(seconds + kMostDelaySeconds);

    Destroy(object());
    if (onShown_) onShown_(rewardClaimItemDatas);
}

// All six tweens share one random delay, so an item's scale, path, fade and tilt stay in step
// while the items differ from one another.
void RewardClaimPopup::FlyOut(Ref<Object> item, Vec2 target, float seconds) {
    const float delay = Random::Looks().Range(0.0f, kMostDelaySeconds);
    const float tilt = Random::Looks().Range(0, 2) == 0 ? kTiltDegrees : -kTiltDegrees;
    tween::ScaleX(item, 1, seconds).SetEase(scaleXCur).SetDelay(delay);
    tween::ScaleY(item, 1, seconds).SetEase(scaleYCur).SetDelay(delay);
    tween::LocalMoveX(item, target.x, seconds).SetEase(posXCur).SetDelay(delay);
    tween::LocalMoveY(item, target.y + kRise, seconds).SetEase(posYCur).SetDelay(delay);
    tween::FadeGroup(item, 0, seconds).SetEase(alphaCur).SetDelay(delay);
    tween::Rotate(item, tilt, seconds).SetEase(rotateCur).SetDelay(delay);
}

}  // namespace quintaro
