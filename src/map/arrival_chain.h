#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class MapsManager;

/// The places at which the arrival chain can be taken up, in order. Each is named after the popup that has just closed.
enum class ArrivalStep {
    ShowFirstDialogEnd,
    DailyBonusClose,
    FabulousClose,
    AddFlyShowEnd,
    TaskPopupShowEnd,
    VIPPopupShowEnd,
    NoviceOrWeeklyShowEnd,
    ActivityValentineDayShowEnd,
    AcitivityLuckyEggsShowEnd,
    AcitivityDeliciousCandyShowEnd,
    AcitivityCandyBoomShowEnd,
    OnActivityWateringTreeEnd,
    OnActivityLilySaleEnd,
    OnFertilizerFlowerEnd,
    OnActivityChallengeUnFullLeveEnd,
    ActivityPopupEnergyShowEnd,
    OnMonthlyActivityCalendarShowEnd,
};

/// The fixed order of popups on arriving at the map. A step either opens its popup, which takes the chain up at the
/// next step when it closes, or passes straight on. At the end comes the reveal of a newly opened level.
class ArrivalChain : public Topic<MapsManager> {
public:
    using Topic::Topic;

    void Begin();
    /// `isOpen`: the player asked to play, so the chain ends in the start popup of the furthest level.
    void ContinueAt(ArrivalStep step, bool isOpen = false);

    /// Whether taps outside the map should be ignored because the chain has only just begun.
    bool IsClickLockedByPopupShow();
    void EndClickLock() { m_popup_ui_show_end = true; }

private:
    /// Answers whether it opened a popup, which then calls `next`.
    using Opener = bool (ArrivalChain::*)(Callback next);

    static Opener OpenerAt(ArrivalStep step);
    bool OpenRatingPrompt(Callback next);
    void End(bool isOpen);

    bool m_popup_ui_show_end = true;
};

}  // namespace quintaro
