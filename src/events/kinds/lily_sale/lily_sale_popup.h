#pragma once

#include "events/popups/activity_popup_base.h"

namespace quintaro {

/// Lily's sale: a few days of discounted goods on the won popups, at most three purchases. The popup tells the time
/// left and the purchases left.
class ActivityLilySale : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

private:
    void PlayButtonClick();
    void CloseButtonClick();

    Ref<Text> lilyTimer, chanceTimesTxt;
    bool closing_ = false;
};

}  // namespace quintaro
