#pragma once

#include <array>
#include <vector>

#include "events/kinds/energy_popup.h"

namespace quintaro {

class Tweener;

/// The popup of the total-win event: a board of twenty cells, one a win of the furthest level, with the player's head
/// on the count and three boxes of unlimited lives at two, eight and twenty wins. Opened after a win it moves the head
/// on; a box reached opens through the map's gift box and pack, and the third completes the event.
class ActivityEnergyTotalWin : public EnergyPopup {
public:
    /// The reward step of a count of wins: 2 from 20, 1 from 8, 0 from 2, -1 below.
    static int ReturnLv(int wins);

    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;
    void EndClaim() override { claiming_ = false; }
    /// After the map's pack has granted the box.
    void CallBack();
    /// Counts the lives display down; refreshes it when its time runs out.
    void Update() override;
    /// Shows the lives, or the unlimited time left, and sets the countdown of the display.
    void RefreshLives();
    /// After `wait` seconds shows the effect of the box that a count of 2, 8 or 20 wins opens; nothing for other
    /// counts.
    void InitEffectState(int wins, float wait);
    /// Lets the flying heart of a box swell to 0.7 over a second and shine.
    void ShowHeartAni(int index);
    /// Steps the saved count on by one, from 20 back to 0, without redrawing; the count before is the count left.
    void MoveClick();
    /// Steps the saved count back by one, from 0 round to 20, without redrawing; the count before follows it.
    void BackClick();

private:
    bool Holding() const override { return claiming_; }
    Routine MoveRoutine(bool wait);
    Routine ShowEffect(int wins, float wait);
    void RedrawBoxes(int wins);
    Ref<Object> Cell(int index) const { return _gridGos.at(index); }

    std::vector<Ref<Object>> _gridGos, _moveGos, _rewardGos, _heartGos, moveHeartGos;
    /// Where the marker on the line stands and how it turns, one place a count from 1.
    std::vector<Ref<Object>> _moveLineHeadGos;
    Ref<Object> _lineHeadGo;
    std::vector<Ref<Tweener>> tws;
    Ref<Object> _headGo;
    // The lives display.
    Ref<Object> heartGo, AddHeart_Image, LifeUnlimitedImage;
    Ref<Text> m_heart, m_Timer;
    bool isTimerStart = true;
    float m_time = 0;
    /// What the countdown of the display counts: 0 seconds, 1 minutes, 2 hours.
    int TimeUnit = 0;
    int _befLv = 0, _curLv = 0;
    /// From the start of a claim until the pack has granted it: a close now would let the box be claimed again.
    bool claiming_ = false;
};

}  // namespace quintaro
