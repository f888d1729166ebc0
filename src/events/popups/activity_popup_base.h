#pragma once

#include <array>

#include "core/events/activity_config.h"
#include "engine/scene/component.h"

namespace quintaro {

class TweenComponent;

/// The base of every event popup: one way in and out (its `Scaler` moves), the configuration of its kind, and the
/// player's picture with a frame that shows whether the player is a VIP. The event manager copies the popup's template
/// and calls `InitPopupBase`; each popup calls the base versions as part of its own opening and closing.
class ActivityPopupBase : public Component {
public:
    void Bind(Binder& bind) override;

    virtual void InitPopupBase();
    /// Moves the popup out over 0.9 s, after which it is gone.
    virtual void ClosePopupBase();
    /// The popup's own close, which also hands the arrival chain on.
    virtual void ClosePopup() { ClosePopupBase(); }
    /// The map's pack has granted the prize that the popup was claiming.
    virtual void EndClaim() {}
    /// The step that the popup claimed has advanced; `last` when it was the event's last, `beforeEnd` while the event
    /// has time left. A ladder with steps ahead goes on from here; by default the popup closes once nothing is left.
    virtual void StepClaimed(bool last, bool beforeEnd) {
        if (last || !beforeEnd) ClosePopup();
    }

    /// Once a second shows on `label` the time that `secondsLeft` gives; from the second tick on, a time left of 0 or
    /// less closes the popup and ends the countdown.
    Routine CountDownToClose(Ref<Text> label, int (*secondsLeft)());

    void UpdateHeadFrameImage();
    /// Shows the player's picture once the platform has it, asking again every second while the popup lives.
    void InitHeadImg();

protected:
    Ref<Object> m_Scaler;
    Ref<Image> m_HeadImg, headFrameBig, headFrameSmall;
    /// Big and small, ordinary and then VIP.
    std::array<Picture, 4> headFrameSprite;
    const ActivityInfo* _activityConfigData = nullptr;
};

/// The small yes-or-no question that an event popup can put in front of itself.
class ActivityTips : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(Callback yes) { callBack = std::move(yes); }

    void ui_btnNo();
    void ui_btnYes();
    void ui_destroy();

private:
    bool isEnd = false;
    Callback callBack;
    /// The tweens that play the tip out; the last of them ends in `ui_destroy`.
    std::vector<Ref<TweenComponent>> _out;
};

}  // namespace quintaro
