#pragma once

#include <vector>

#include "events/popups/activity_popup_base.h"

namespace quintaro {

class Skeleton;
struct RewardClaimItemData;

/// The valentine week's popup: the big heart wakes as hearts come in, the bar fills towards nine, and each of the four
/// prizes along it is unwrapped with a tap once its hearts are reached.
class ActivityValentineDay : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

    /// Grants prize `index` (0-3) once its hearts are reached; a prize not reached or already taken is ignored.
    void ClickPrize(int index);
    /// Whether the chain opened it after a heart, rather than its map button.
    bool openedByItself() const { return autoOpened_; }

private:
    void UpdatePrizeBtn();
    Routine UpdateCenterAniDefault(int progress);
    void UpdateCenterAniAuto();
    void UpdatePrizeBtnEffect();
    void CloseButtonClick();
    void ReturnEffects();
    void SetBar(float hearts);

    Ref<Text> m_ProgressTxt;
    Ref<Object> m_ProgressRect;
    std::vector<Ref<Object>> m_PrizeBtn;
    Ref<Skeleton> m_centerAni;
    Ref<Object> m_Effect, m_OpenEffect;
    std::vector<Ref<Object>> m_LoopEffects;
    bool autoOpened_ = false;
    bool closing_ = false;
};

}  // namespace quintaro
