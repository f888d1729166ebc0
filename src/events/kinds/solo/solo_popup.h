#pragma once

#include "events/popups/activity_popup_base.h"

namespace quintaro {

/// What the popups of the solo ladders share: the countdown that closes them once the event is over and no prize is
/// waiting, the check when the game comes back to the foreground, the one-shot close that hands the arrival chain on
/// (and runs the daily draw when the event ended while open), and the guard that keeps a claim from being closed.
class SoloLadderPopup : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void ClosePopupBase() override;
    void ClosePopup() override;
    void EndClaim() override { claiming_ = false; }

protected:
    /// Starts the countdown and the foreground check; called by the popup's opening.
    void StartSoloPopup();
    /// A roll, walk or climb under way, which a close waits for.
    virtual bool IsBusy() const { return false; }
    void CloseButtonClick();
    void OpenRewardTips(ActivityName kind, int step, Ref<Object> anchor, float rise) const;

    Ref<Text> countDown;
    Template m_CommonPrizeUI;
    /// The popup is closing or a level is being entered: closing and playing again do nothing.
    bool isEnd = false;
    /// From the start of a claim until the pack has granted it: a close now would let the prize be claimed again.
    bool claiming_ = false;

private:
    Routine CountDown();
    void OnFocus(bool focused);
    bool EndedWithNothingWaiting() const;
};

}  // namespace quintaro
