/*
 * Plays the map's gift box from its entry to its exit and opens the reward pack on the way.
 * `OpenRewards` starts a routine that shows the box and connects its clips: a clip event opens the
 * pack, and the end of a "TC" clip hides the box. A tap starts that clip. The routine ends once
 * both box and pack are gone.
 */
#include "events/map/reward_box.h"

#include "core/sound/level_sounds.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "events/map/reward_pack.h"

namespace quintaro {

REGISTER_COMPONENT(EventRewardBox);

namespace {
constexpr float kTapLockSeconds = 2;
}  // namespace

void EventRewardBox::Bind(Binder& bind) {
    bind.Field("_giftBoxAnim", _giftBoxAnim);
    bind.Field("holder", holder_);
    bind.Action("open", &EventRewardBox::ClickToOpenGift);
}

void EventRewardBox::Awake() {
    Instance = this;
    holder_->SetActive(false);
}

// Look 1 has no number in its clip names: 1 gives "RC", 2 gives "RC2".
std::string EventRewardBox::Suffix() const {
    return giftID < 2 ? "" : std::to_string(giftID);
}

bool EventRewardBox::IsShowing() const {
    return holder_->activeSelf() || m_packGo;
}

RoutineHandle EventRewardBox::OpenRewards(ActivityName type, int index, Callback received) {
    giftID = index;
    return StartRoutine(Show(type, std::move(received)));
}

Routine EventRewardBox::Show(ActivityName type, Callback received) {
    const Ref<Object> box = holder_;
    box->SetActive(true);
    _giftBoxAnim->SetSkin("liwu_" + std::to_string(std::clamp(giftID, 1, 3)));
    LevelSounds::PlayAudio("secret_gift");
    LevelSounds::PlayAudio("end_start");
    // The box is reused, so handlers of an earlier showing must go before new ones are connected.
    _giftBoxAnim->onComplete.Disconnect(this);
    _giftBoxAnim->onEvent.Disconnect(this);
    _giftBoxAnim->onComplete.Connect(this, [box](const TrackEntry& entry) {
        if (entry.name().starts_with("TC")) box->SetActive(false);
    });
    _giftBoxAnim->onEvent.Connect(this, [this, type, received](const TrackEntry&, const std::string&) {
        m_packGo = PopupPackInMap::Open(type, [box = Ref<EventRewardBox>(this), received] {
                       if (box) box->_giftBoxAnim->onEvent.Disconnect(&*box);
                       if (received) received();
                   })->object();
    });
    _giftBoxAnim->Play("RC" + Suffix());
    _giftBoxAnim->Queue("XH" + Suffix(), true);
    while (box->activeSelf() || m_packGo) co_await NextFrame();
}

void EventRewardBox::ClickToOpenGift() {
    if (!holder_->activeSelf() || Common_Expand::isTimeLock("isClickToOpenGift", kTapLockSeconds)) return;
    // A box already leaving ignores taps, or its clip would start over.
    if (_giftBoxAnim->ClipName().starts_with("TC")) return;
    _giftBoxAnim->Play("TC" + Suffix());
}

}  // namespace quintaro
