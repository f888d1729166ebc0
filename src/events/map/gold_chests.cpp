/*
 * Animates the gift that flies to a map button and the gold chest that stands on one. A chest is
 * placed by `ShowGoldChest` or, with an entrance animation, by `InitGoldChest`; both lead to
 * `StartCountDown`, whose routine refreshes the timer and sends the chest away when the time is
 * over. `OpenGift` is the other way out, through the reward popup. `isCountDown` tells `OnEnable`
 * whether a countdown has to be resumed.
 */
#include "events/map/gold_chests.h"

#include <fmt/format.h>

#include "core/save/side_events.h"
#include "engine/engine.h"
#include "events/map/reward_pack.h"

namespace quintaro {

REGISTER_COMPONENT(Map_GiftJoker);
REGISTER_COMPONENT(Map_GoldChest);

namespace {

constexpr float kLanding = 0.233f;
constexpr float kRest = 0.2333f;
const Vec3 kOnButton{0, -10, 0};
const Vec3 kChestOnButton{0, 30, 0};
constexpr float kTimerFade = 0.3f, kThrownTimerFade = 0.1f, kOpenFade = 0.2f;
constexpr float kTick = 0.5f;

}  // namespace

void Map_GiftJoker::Bind(Binder& bind) {
    bind.Field("_ani", _ani);
}

void Map_GiftJoker::Awake() {
    if (!_ani) _ani = object()->Get<Skeleton>();
}

void Map_GiftJoker::wColor(float alpha) {
    _ani->colour.a = alpha;
}

float Map_GiftJoker::alpha() const {
    return _ani->colour.a;
}

Routine Map_GiftJoker::coJumpToPos(Ref<Object> target, float duration, float, Colour fade) {
    // Keeps the place on screen, so the move to the button starts from where the gift is seen.
    object()->SetParent(target, Keep::World);
    // `duration` includes the landing and must be longer than it: 0.733 seconds leave a hop of
    // 0.5, and the rest afterwards fills about the remaining time.
    const float hop = duration - kLanding;
    tween::LocalMove(object(), kOnButton, hop);
    tween::Scale(object(), 1.0f, hop).SetEase(Ease::Linear);
    const float from = alpha();
    // Frame times need not add up to the hop: the alpha is set exactly at the end.
    for (float left = hop; left > 0; left -= Time::Delta()) {
        // Adds this frame's share of the whole change, so the fade runs evenly over the hop.
        wColor(alpha() + (fade.a - from) / hop * Time::Delta());
        co_await NextFrame();
    }
    wColor(fade.a);
    co_await Seconds(kRest);
}

void Map_GoldChest::Bind(Binder& bind) {
    bind.Field("chestAnim", chestAnim);
    bind.Field("timer", timer);
}

void Map_GoldChest::OnEnable() {
    // The countdown stops while the chest is hidden.
    if (!isCountDown) return;
    // Stops the earlier routine first, so two loops do not run on the same timer.
    countdown_.Stop();
    countdown_ = StartRoutine(CountDown());
}

// The id is stored and also picks the skin: 2 gives "liwu_2".
void Map_GoldChest::Place(Ref<Object> button, int sortingOrder, int id) {
    index = id;
    object()->SetParent(button, Keep::Local);
    object()->SetLocalPosition(kChestOnButton);
    object()->SetScale(Vec3(1, 1, 0));
    object()->SetOrder(sortingOrder);
    chestAnim->SetSkin(fmt::format("liwu_{}", id));
}

void Map_GoldChest::StartCountDown(float fadeSeconds) {
    timer->object()->SetActive(true);
    timer->colour.a = 0;
    tween::Fade(timer, 1, fadeSeconds);
    // Set before the chest can be hidden again, so that `OnEnable` resumes the countdown.
    isCountDown = true;
    countdown_.Stop();
    countdown_ = StartRoutine(CountDown());
}

void Map_GoldChest::ShowGoldChest(Ref<Object> button, int sortingOrder, int id) {
    Place(button, sortingOrder, id);
    chestAnim->Play("libao_XH", true);
    StartCountDown(kTimerFade);
}

// The loop and the timer wait for the entrance to finish; until then `isCountDown` stays unset on
// a new chest, and hiding and showing it starts no countdown.
void Map_GoldChest::InitGoldChest(Ref<Object> button, int sortingOrder, int id) {
    Place(button, sortingOrder, id);
    chestAnim->Play("libao_RC")->onComplete.ConnectOnce(this, [this](const TrackEntry&) {
        Log::Info("宝箱循环！");
        chestAnim->Play("libao_XH", true);
        StartCountDown(kThrownTimerFade);
    });
}

Routine Map_GoldChest::CountDown() {
    while (true) {
        const std::string left = M_GameData::GetGoldChestTimerInfo();
        timer->SetText(left);
        // An empty text means the time is over. Otherwise it is read again every half second.
        if (left.empty()) {
            GoldChestMoveOut();
            // Keeps `OnEnable` from starting a new countdown on a chest that is leaving.
            isCountDown = false;
            co_return;
        }
        co_await Seconds(kTick);
    }
}

// The object is destroyed when the animation completes, not before, so the exit is seen.
void Map_GoldChest::GoldChestMoveOut() {
    chestAnim->Play("libao_TC2")->onComplete.ConnectOnce(this, [this](const TrackEntry&) { Destroy(object()); });
}

// Waits in two stages: first for the opening animation, whose completion sets `isGiftOpen`, then
// for the reward popup to be gone.
Routine Map_GoldChest::OpenGift() {
    tween::Fade(timer, 0, kOpenFade);
    chestAnim->Play("libao_TC1")->onComplete.ConnectOnce(this, [this](const TrackEntry&) { isGiftOpen = true; });
    while (!isGiftOpen) co_await NextFrame();
    // The chest's reward: the map's pack of the chest that the player has reached.
    const Ref<Object> pack = PopupPackInMap::Open(std::nullopt, {})->object();
    while (pack) co_await NextFrame();
    // Comes last, since the chest has to stay until the popup has closed.
    Destroy(object());
}

}  // namespace quintaro
