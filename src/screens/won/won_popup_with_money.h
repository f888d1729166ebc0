#pragma once

#include <array>

#include "screens/won/won_popup_base.h"

namespace quintaro {

/// A won popup that can stand in for the usual one: it shows the island money that the win is worth, doubles it for a
/// video up to five times a day, and on Next flies it to the counter.
class PopupManager_Victory_New final : public WonPopupWithSale {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

private:
    static constexpr int kDoublesPerDay = 5;

    void OnRecorded() override;
    int GetLevelMoney() const;
    void ShowLevelMoney(int money) const;
    void ChangeDoubleAdsProgress() const;
    Routine ExtraMoneyFly();

    void OnDoubleAdsButtonClick();
    void CompleteDoubleAdvideo();
    void OnNextButtonClick();
    void FlyMoney();

    Ref<Button> m_DoubleAdsButton;
    std::array<Ref<Object>, kDoublesPerDay> m_DoubleAdsProgress;
    Ref<Object> m_MoneyIcon, m_MoneyEndTransform, m_ExtraMoneyBegin;
    Ref<Text> m_LevelMoneyAmount, m_UserAllMoney;

    Ref<Object> Win_loop;
    int CurrenLevelMoney = 0;
};

}  // namespace quintaro
