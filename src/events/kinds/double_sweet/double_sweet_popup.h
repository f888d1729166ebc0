#pragma once

#include <array>

#include "events/popups/activity_popup_base.h"

namespace quintaro {

class Skeleton;

/// The Double Sweet popup. While the 48 hours run, a bowl fills a sweet for each tier of skill launches reached and a
/// bar counts the launches towards 40, 60 and 100; once they are over, a gift box holds the prize of the highest tier,
/// claimed through the map's pack.
class ActivityDoubleSweet : public ActivityPopupBase {
public:
    /// How far the bar is filled at `launches`: the three tiers stand at a fifth, a little over half and the end.
    static float BarFill(int launches);

    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

    /// After the map's pack has granted the prize: the event is done.
    void CallBack();
    /// From the tap on claim until the pack has granted the prize.
    bool claiming() const { return claiming_; }

private:
    Routine CountDown();
    void UpdateUIInfo();
    void UpdateAni();
    void ClaimButtonClick();
    void GetRewards();
    void CloseButtonClick();

    Ref<Text> m_Timer;
    Ref<Object> m_PrizeTran;
    Ref<Image> m_ProgressRect;
    Ref<Object> m_ActivityUI, m_RewardUI;
    Ref<Skeleton> m_ActivityState, m_RewardState;
    std::array<Ref<Object>, 3> m_Circles;
    std::array<Ref<Image>, 3> m_boxes;
    bool bClickClaimButton = false;
    /// A close now would leave the pack to pay with no popup to finish the event, so the prize could be taken again.
    bool claiming_ = false;
    bool closing_ = false;
};

}  // namespace quintaro
