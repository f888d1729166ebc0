#pragma once

#include "events/popups/activity_popup_base.h"

namespace quintaro {

/// The popup of the candy boom: a bar that special pieces fired in won levels fill, the gift of the cycle on the
/// machine's plate and the next one waiting on its shelf. A full bar is claimed through the map's box and pack; then
/// the claw lifts the opened gift away and carries the next one onto the plate, while the next cycle has begun.
class ActivityCandyBoom : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

    /// From the tap that claims until the claw has brought the new gift.
    bool isEnd = false;
    bool isFull = false;

private:
    void refreshProgress();
    Routine timerCountDown();
    void CloseButtonClick();
    void PlayButtonClick();
    Routine GetRewards(int giftLevel);
    void State_Complete(const TrackEntry& entry);
    void ActivityCandyBoom_Event(const std::string& name);
    /// Keeps the carried gift in the claw's grip until the claw lets go.
    Routine FollowClaw(Ref<Object> carried, Vec3 offset);
    void ShowPirzeUI();
    void AddCount();
    static void Idle(Ref<Skeleton> gift);

    Ref<Object> textAddCount;
    Ref<Skeleton> _giftAnim, _giftAnim_Next, _clampAnim;
    Ref<Text> Text_Play, Text_target, Text_timer;
    Ref<Object> Rect_Bar;
    Ref<Object> Trans_GiftPos, Trans_GiftUIPos, Trans_GiftPosStand;
    Template m_CommonPrizeUI;
    Ref<Object> m_PrizeTrans;
    float minScore = 40, maxScore = 560, currentScore = 40;
    bool closing_ = false;
    bool following_ = false;
    /// The map's pack, and the offer that follows it, are done.
    bool paid_ = false;
};

}  // namespace quintaro
