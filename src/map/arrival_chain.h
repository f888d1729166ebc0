#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

class MapsManager;

/// The places at which the arrival chain can be taken up, in order. Each is named after the popup that has just closed.
enum class ArrivalStep {
    ShowFirstDialogEnd,
    DailyBonusClose,
    FabulousClose,
    AddFlyShowEnd,
    ShowMonthlyRefreshEnd,
    TaskPopupShowEnd,
    VIPPopupShowEnd,
    NoviceOrWeeklyShowEnd,
    ActivityValentineDayShowEnd,
    AcitivityLuckyEggsShowEnd,
    AcitivityDeliciousCandyShowEnd,
    AcitivityCandyBoomShowEnd,
    ActivityPopupShowEnd,
    OnActivityWateringTreeEnd,
    OnActivityLilySaleEnd,
    OnDoubleSweetShowEnd,
    OnFertilizerFlowerEnd,
    OnActivityChallengeUnFullLeveEnd,
    ActivityPopupEnergyShowEnd,
    OnMonthlyActivityCalendarShowEnd,
};

/// How a step is entered: the wait that the closing popup asks for, and whether the player asked to play, in which case
/// the chain ends in the start popup of the furthest level.
struct ArrivalCall {
    float delay = 0;
    bool isOpen = false;
};

/// What a step did when the chain reached it.
struct ArrivalOutcome {
    enum class Kind { PassOn, Opened, Stop, Jump };

    /// Nothing was due; the chain goes on at once with the next step, entered with `delay`.
    static ArrivalOutcome PassOn(float delay = 0) { return {Kind::PassOn, {}, delay}; }
    /// A popup shows and takes the chain up when it closes. `counts` says whether it keeps the day's VIP offer away.
    static ArrivalOutcome Opened(bool counts = true) { return {Kind::Opened, {}, 0, counts}; }
    /// The chain ends here, without its closing steps.
    static ArrivalOutcome Stop() { return {Kind::Stop}; }
    /// Nothing was due; the chain goes on with a later step.
    static ArrivalOutcome JumpTo(ArrivalStep step, float delay = 0) { return {Kind::Jump, step, delay}; }

    Kind kind = Kind::PassOn;
    ArrivalStep jump{};
    float delay = 0;
    bool counts = true;
};

/// Takes the chain up after a step's popup; a popup calls it once, as it closes.
using ArrivalNext = std::function<void(ArrivalCall)>;
/// What a step shows. It is handed how the step was entered and the way on to the next step.
using ArrivalShow = std::function<ArrivalOutcome(const ArrivalCall&, ArrivalNext)>;

/// The fixed order of popups on arriving at the map. A step either opens its popup, which takes the chain up at the
/// next step when it closes, or passes straight on. At the end comes the reveal of a newly opened level.
///
/// The map itself shows only the rating prompt. The rooms above it give the other steps their shows with `SetShow`,
/// from a `REGISTER_STARTUP` hook; a step without one passes straight on.
class ArrivalChain : public Topic<MapsManager> {
public:
    using Topic::Topic;

    /// Gives a step its show for this run, in place of any it had.
    static void SetShow(ArrivalStep step, ArrivalShow show);
    /// Whether a step has a show in this run, so that what it would play can wait for it.
    static bool HasShow(ArrivalStep step);
    /// The way on at `step` for a popup opened outside the chain, from a button: it runs the rest of the chain there,
    /// if the map is still showing.
    static ArrivalNext ContinuationAt(ArrivalStep step);

    void Begin();
    void ContinueAt(ArrivalStep step, ArrivalCall call = {});

    /// Whether taps outside the map should be ignored because the chain has only just begun.
    bool IsClickLockedByPopupShow();
    void EndClickLock() { m_popup_ui_show_end = true; }
    /// Whether a step of this arrival opened a popup that counts.
    bool HaveUIShow() const { return m_HaveUIShow; }

private:
    void RunFrom(ArrivalStep step, ArrivalCall call);
    /// Runs the step once every popup opened since the chain's last popup has gone.
    Routine RunWhenClear(ArrivalStep step, ArrivalCall call);
    void End(bool isOpen);
    void OfferVipOfTheDay();

    /// What was open when the chain last opened a popup, or began.
    std::vector<Ref<Object>> openAtStep_;
    bool m_popup_ui_show_end = true;
    bool m_HaveUIShow = false;
};

}  // namespace quintaro
