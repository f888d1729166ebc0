#pragma once

#include <array>

#include "events/popups/activity_popup_base.h"

namespace quintaro {

/// The joker's day: three gold chests wait at levels just ahead. The popup lists their levels, marks those reached,
/// pays and shows the coins of the chests newly reached and counts the day down.
class ActivityJoker : public ActivityPopupBase {
public:
    static constexpr int kChests = 3;

    /// The coins of chest `index` (0 to 2).
    static int GetGoldValue(int index);
    /// The chests' states as saved: 0 ahead, 1 reached and not yet shown, 2 shown.
    static std::array<int, kChests> GetGoldChestTakeState();
    static void SaveChestTakeState(const std::array<int, kChests>& states);

    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    /// Its close does not hand the arrival chain on.
    void ClosePopup() override;

    /// Whether this opening found all three chests shown for the first time this month.
    bool endActive() const { return mEndActive; }

private:
    void CloseButtonClick();
    void PlayButtonClick();
    void AllEndCall();
    void ShowPirzeUI(int index);

    Ref<Text> countDownTimer;
    std::array<Ref<Text>, kChests> targetLevelTextArray;
    std::array<Ref<Object>, kChests> iconObjArray, receivedObjArray;
    Template m_CommonPrizeUI;
    std::array<int, kChests> mTakeState{};
    bool mEndActive = false;
    bool closing_ = false;
};

}  // namespace quintaro
