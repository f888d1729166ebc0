#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/events/activity_config.h"
#include "core/events/flight_targets.h"
#include "engine/scene/component.h"
#include "events/map/special_button_type.h"

namespace quintaro {

class Map_SpecialButton;
struct RewardPack;
class PullActivityModule;

/// The map scene's event manager. It turns the saved event state into buttons in the drawer, opens an event's popup
/// from its button or from the arrival chain, starts the solo and win-streak events that the draw picks, advances the
/// solo event's reward steps and enters an event level through the curtain. What it writes to the saved state it
/// also writes without a scene, so the draw runs in tests as it does on the map.
class ActivityManage : public Component {
public:
    static inline Ref<ActivityManage> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    // Buttons.
    /// Shows or hides the button of that kind; a shown one pulses and counts down.
    void SetButtonOpen(SpecialBtnType type, bool open);
    bool IsButtonOpen(SpecialBtnType type) const;
    /// The button of that kind, made on first use; null for a kind that has none.
    Ref<Map_SpecialButton> Button(SpecialBtnType type);
    /// The solo event's button, with the icon of the running kind.
    void ChangeActivityButtonState(bool open);
    void ChangeActivityEnergyButtonState(bool open);
    /// What a progress flight's landing does to the button it reached: the kind's `landed`, and a bounce.
    void FlightLanded(FlyTarget target);
    /// The bounce of an open button.
    void Bounce(SpecialBtnType type);

    // Popups.
    /// Opens the popup of that kind unless one is open: from a tap on its button, or from the arrival chain.
    void OpenKindPopup(ActivityName kind, bool isClick);
    void OpenActivityPopup(bool isClick);
    /// The popup of the running win-streak event, when it has one.
    void OpenActivityEnergyPopup(bool isClick);
    /// The open popup of that kind; null when none is.
    Ref<Object> PopupOf(ActivityName kind) const;
    void OpenMonthlyActivityCalendarUI(bool isOpen, bool bCallEndFunc);
    Ref<Object> MonthlyActivityOpenObj() const { return monthlyActivityObj; }

    // The solo and win-streak events.
    /// The win-streak kind that the save keeps under that index (`EventKind::Streak::savedIndex`); `MAX` for none.
    static ActivityName StreakKind(int index);
    static void RefreshActivity(const ActivityInfo& info, int soloIndex);
    /// What the day's draw does for a solo ladder and for a win-streak event: starts it afresh.
    static void StartSoloOnDraw(const ActivityInfo& info, int today);
    static void StartStreakOnDraw(const ActivityInfo& info, int today);
    static void RefreshActivityEnergy(const ActivityInfo& info, int energyIndex, bool isNeedPopup);
    static void CloseActivity();
    static void CloseActivityEnergy();
    /// An event's coins: they fly into the top bar's counter on the map, and are added at once.
    static void GrantCoins(int coins);
    /// Grants a solo reward step at once, then advances it.
    static void ReceiveReward(const std::vector<ActivityReward>& rewards);
    /// Moves the solo event past the reward step that was just granted: once for each prize won.
    static void AdvanceSoloStep();
    /// After the map's pack and its once-more offer: moves the step on if the pack did not, and lets the popup go.
    static void ReceivedRewardCallBack();
    /// The pack of a solo ladder: its next step's rewards, and, granted, the step advanced.
    static void FillSoloPack(RewardPack& pack);
    static void GrantSoloPack(const RewardPack& pack);
    /// The map's gift box and pack of the solo event's next step; the step advances when the pack has granted it.
    static RoutineHandle OpenSoloRewards(ActivityName kind);
    /// Enters the solo event's next level through the curtain.
    static void GoActivityCheckpoint();
    /// Whether the window of a kind that has one of its own has time left; true for every other kind.
    static bool bInActivityTime(ActivityName kind);

private:
    void OnButtonClick(SpecialBtnType type);
    void ActivityButtonClick();
    void ActivityEnergyButtonClick();
    void Pulse(Ref<Object> button);

    Ref<PullActivityModule> drawer_;
    Ref<Object> buttonParent_;
    std::array<Picture, 3> soloIcons_;
    std::map<SpecialBtnType, Ref<Map_SpecialButton>> buttons_;
    std::map<ActivityName, Ref<Object>> popups_;
    Ref<Object> monthlyActivityObj;
};

}  // namespace quintaro
