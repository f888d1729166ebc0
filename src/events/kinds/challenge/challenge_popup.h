#pragma once

#include <array>

#include "events/popups/activity_popup_base.h"

namespace quintaro {

/// The challenge of earlier levels: three slots, each filled by an earlier level won with three stars, and a prize
/// for all three. The event has no time left as the game ships, so the popup closes at its first tick; the rules
/// below hold while time would remain.
namespace ChallengeUnFull {

/// The event's time left; tests replace it to run the rules that hold while time remains.
inline int (*secondsLeft)() = nullptr;
int SecondsLeft();

/// Fills the next slot with a won level when it counts: three stars on an earlier level, a slot free, time left.
/// Answers whether it did.
bool FillSlot(int level);
/// What the claim of the prize settles, whether or not the popup is still there to see it.
void RecordPrize();

}  // namespace ChallengeUnFull

class ActivityChallengeUnFullLevel : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;
    void ClosePopup() override { ClosePopupBase(); }
    void EndClaim() override { claiming_ = false; }

    void PlayButtonClick();
    void ClickPrize();
    /// After the map's pack has granted the prize.
    void CallBack();
    void ShowPirzeUI();

private:
    Routine UnFullLevelTimer();
    Routine GetRewards();
    static void CheckOldData(int count);
    void SetChallengeLevelInfo();
    /// The grow, tick and star pops of a slot filled since the popup was last shown.
    Routine Reveal(int slot, int level);
    void CloseButtonClick();

    Ref<Text> m_Timer, m_Progress, m_PlayBtnTxt;
    std::array<Ref<Object>, 3> m_FinishedObjs, m_NoTargetObjs, m_ChallengeLevelStar, m_GouObjs;
    std::array<Ref<Text>, 3> m_Levels;
    Ref<Object> m_ProgressBar, m_PrizeTrans;
    Template m_CommonPrizeUI;
    bool isEnd = false;
    /// From the start of a claim until the pack has granted it: a close now would leave the prize to be taken again.
    bool claiming_ = false;
};

}  // namespace quintaro
