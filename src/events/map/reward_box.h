#pragma once

#include "core/events/activity_types.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The map's gift box of an event that pays out: it drops in and waits for a tap, opens, and its opening brings up the
/// reward pack of the event's kind. The event's reward routine waits on the handle until the box and the pack are gone.
class EventRewardBox : public Component {
public:
    static inline Ref<EventRewardBox> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    /// `received` runs when the pack has granted the rewards. `index` picks the box's look, 1 to 3.
    RoutineHandle OpenRewards(ActivityName type, int index, Callback received);
    void ClickToOpenGift();
    bool IsShowing() const;

private:
    Routine Show(ActivityName type, Callback received);
    std::string Suffix() const;

    Ref<Skeleton> _giftBoxAnim;
    /// Shown while the box is: the box and the dimmer behind it.
    Ref<Object> holder_;
    Ref<Object> m_packGo;
    int giftID = 1;
};

}  // namespace quintaro
