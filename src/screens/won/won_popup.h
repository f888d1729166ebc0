#pragma once

#include "screens/won/won_popup_base.h"

namespace quintaro {

class RewardEggs;

/// The popup that closes a won level: the stars, three reward eggs, and Next, which leads to the map.
class PopupManager_Victory_NoMoney final : public WonPopup {
public:
    PopupManager_Victory_NoMoney();
    void Bind(Binder& bind) override;
    void Awake() override;

    void ShowNext();

private:
    void OnRecorded() override;
    void OnNextButtonClick();

    RewardEggs& eggs;
    Ref<Object> m_LevelInfo, stars_, m_NextButton;
};

}  // namespace quintaro
