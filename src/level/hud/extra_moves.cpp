/*
 * Runs two shows around the moves counter: a video button whose reward adds moves, and a gift that
 * is pure animation. The button is offered, clicked and, once the video callback comes, replaced
 * by three trails of light, each adding one move when it lands. The gift waits, opens and sends a
 * "+1" along the same flight that IAddMoveEffect uses. The award and closed flags keep the button
 * from being offered again, and both shows take the counter's position from the owner.
 */
#include "level/hud/extra_moves.h"

#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "core/tuning/vals.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/boosters/continue_offer.h"
#include "level/rules/moves.h"
#include "platform/native/facade.h"
#include "platform/native/maker_sdk.h"
#include "platform/rewarded_video.h"

namespace quintaro {
namespace {

constexpr std::string_view kVideoPlace = M_Functions::Event_Count_AdsShow_Video_InLevel;
constexpr char kButtonAppeared[] = "Ads:Video:Add1Step:Appear";

constexpr float kButtonRestX = -7;
constexpr float kEntranceSeconds = 1;
constexpr float kDropHeight = 605;
constexpr float kDropSeconds = 0.7f;
constexpr float kButtonFadeSeconds = 0.3f;
constexpr float kGiftDelay = 3;
constexpr float kGiftFlightSeconds = 1;

/// One of the three trails of light that each bring a move.
struct Trail {
    float delay;
    /// It flies for up to a tenth of a second longer.
    float seconds;
    PoolType hit;
    float hitSeconds;
};
constexpr std::array<Trail, 3> kTrails{{{0.1f, 0.35f, PoolType::Null, 0},
                                        {0.1f, 0.45f, PoolType::fx_guanggao_hit, 1},
                                        {0.2f, 0.55f, PoolType::fx_guanggao_hit01, 5}}};

Vec3 Somewhere(Vec2 least, Vec2 most) {
    return {Random::Looks().Range(least.x, most.x), Random::Looks().Range(least.y, most.y), 0};
}

// Runs once for each trail that lands, so one video brings three moves.
void AddOneStep() {
    LevelManager& level = *LevelManager::Instance;
    // The last move may have run out while the video played.
    if (level.StepLeft <= 0 && BuyMovesManager::Instance) BuyMovesManager::Instance->Withdraw();
    level.moves.AddSteps(1);
}

}  // namespace

void ExtraMoves::Bind(Binder& bind) {
    bind.Field("adsButton", adsButton);
    bind.Field("effectAdsBomb", effectAdsBomb);
    bind.Field("addOneMoveImage", addOneMoveImage);
    bind.Field("addOneMoveText", addOneMoveText);
}

void ExtraMoves::CheckAddStepAdsShow() {
    // The five-move warning asks for the button only when its animation completes, and the level
    // may have closed the offer by then.
    if (hasAddStepAdsAwarded || isClosed_) return;
    adsButton->SetActive(true);
    tween::Kill(adsButton);
    tween::AnchoredMoveX(adsButton, kButtonRestX, kEntranceSeconds).SetEase(Ease::OutExpo);
    tween::Rotate(adsButton, 0, kEntranceSeconds);
    const Ref<Object> sparkle = PoolMaster::SpawnItem(PoolType::fx_ui_ruchang, adsButton->position());
    PoolMaster::SetFollowTarget(sparkle, adsButton);
    PoolMaster::DespawnAfter(sparkle, kEntranceSeconds);

    // The entrance can be replayed, but its appearance is reported once in this object's life.
    if (std::exchange(isAdsAppeared, true)) return;
    Facade().GAEvent(kButtonAppeared);
    LF_NimboSDK::evt_showRewardVideoButton(kVideoPlace);
}

void ExtraMoves::AdsMoveIn() {
    adsButton->SetActive(true);
    adsButton->SetAngle(0);
    // The current height is the landing height, so it has to be read before the button is lifted
    // by kDropHeight.
    const float restY = adsButton->anchoredPosition().y;
    adsButton->SetAnchoredPosition({kButtonRestX, restY + kDropHeight});
    tween::AnchoredMoveY(adsButton, restY, kDropSeconds).SetEase(Ease::OutBounce).OnComplete(this, [this] {
        PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::FX_bushu_hit, adsButton->position()), 1);
    });
}

void ExtraMoves::CloseAddOneMoves() {
    isClosed_ = true;
    tween::Kill(adsButton);
    adsButton->SetActive(false);
}

void ExtraMoves::AdsButtonClick() {
    ReportVideoButtonClick(kVideoPlace);
    if (Common_Expand::isTimeLock("ads", Vals::Inst()._adsVideoAwardDelay)) return;
    Facade().GAEvent(fmt::format("{}_{}", kVideoPlace, LevelManager::Instance->StepLeft));
    WatchVideoFor(this, kVideoPlace, [this] { GiveReward(); });
}

void ExtraMoves::GiveReward() {
    // The exchange sets the flag as it tests it, so a second callback can't send the trails again.
    if (std::exchange(hasAddStepAdsAwarded, true) || isClosed_) return;
    // The button stops taking clicks at once, though it fades for 0.3 seconds before it is
    // switched off.
    adsButton->catchesPointer = false;
    effectAdsBomb->SetPosition(adsButton->position());
    effectAdsBomb->SetActive(true);
    tween::FadeGroup(adsButton, 0, kButtonFadeSeconds).OnComplete(this, [this] { adsButton->SetActive(false); });

    SendTrail(0, {{-424, 671, 0}, {-185, 567, 0}, {31, 814, 0}, {-49, 1093, 0}});
    SendTrail(1, {Somewhere({-424, 571}, {-324, 771}), Somewhere({-185, 467}, {-85, 667}),
                  Somewhere({31, 714}, {131, 914}), Somewhere({0, 993}, {50, 1193})});
    SendTrail(2, {{-365, 565, 0}, {-50, 417, 0}, {231, 614, 0}, {151, 1093, 0}});
}

void ExtraMoves::SendTrail(int number, std::vector<Vec3> path) {
    const Trail& trail = kTrails[number];
    const Vec3 counter(owner().StepPos(), 0);
    // With the spread, the trails land after 0.45 to 0.55, 0.55 to 0.65 and 0.75 to 0.85 seconds,
    // so the last in the table is also the last to arrive.
    const float seconds = trail.seconds + Random::Range(0.0f, 0.1f);
    // The paths passed in hold only waypoints; the counter is added as the end of each.
    path.push_back(counter);

    const Ref<Object> light = PoolMaster::SpawnItem(PoolType::fx_guanggao_tuowei, adsButton->position());
    tween::MoveAlong(light, std::move(path), seconds).SetDelay(trail.delay).SetEase(Ease::Linear);
    PoolMaster::DespawnAfter(light, trail.delay + seconds + 0.2f);

    // The move is added by this timer, which matches the delay and flight of the light. The
    // captured reference stays valid because kTrails has static storage.
    delayCall(this, trail.delay + seconds, [&trail, counter] {
        AddOneStep();
        if (trail.hit != PoolType::Null)
            PoolMaster::DespawnAfter(PoolMaster::SpawnItem(trail.hit, counter), trail.hitSeconds);
        if (&trail == &kTrails.back()) LevelSounds::PlayAudio(M_AudioName::Add3Moves);
    });
}

void ExtraMoves::AnnounceGift() {
    StartRoutine(OpenGift());
}

Routine ExtraMoves::OpenGift() {
    co_await Seconds(kGiftDelay);
    addOneMoveImage->object()->SetActive(true);
    // The wait lasts as long as the opening animation, so the gift isn't hidden before it has
    // played out.
    co_await Seconds(addOneMoveImage->Play("open")->length());
    ShowEffect();
}

void ExtraMoves::ShowEffect() {
    const Ref<Object> gift = addOneMoveImage->object();
    gift->SetActive(false);
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::FX_bushu_hit, gift->position()), 1);
    StartRoutine(FlyPlusOne(gift->position(), kGiftFlightSeconds));
}

Routine ExtraMoves::IAddMoveEffect(Callback finished) {
    co_await FlyPlusOne(adsButton->position(), 0.5f);
    co_await Seconds(0.3f);
    if (finished) finished();
}

Routine ExtraMoves::FlyPlusOne(Vec2 from, float seconds) {
    addOneMoveText->SetPosition(from);
    // The flight before this one faded the text to 0, so it is made opaque again.
    addOneMoveText->alpha = 1;
    addOneMoveText->SetActive(true);
    tween::Move(addOneMoveText, owner().StepPos(), seconds).SetEase(Ease::InBack);
    tween::FadeGroup(addOneMoveText, 0, seconds).SetEase(Ease::InExpo);
    co_await Seconds(seconds);
    addOneMoveText->SetActive(false);
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::fx_guanggao_hit, Vec3(owner().StepPos(), 0)), 1);
}

}  // namespace quintaro
