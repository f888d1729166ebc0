/*
 * Settles the day's three chests each time the popup opens: saved states are loaded, raised by the
 * last level reached, paid where newly reached, and saved again. The rest only shows that result
 * or closes the popup. An opening that completes the set for the first time leaves mEndActive set,
 * and the close and play buttons pass it on through AllEndCall.
 */
#include "events/kinds/joker/joker_popup.h"

#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/daily_draw.h"
#include "events/popups/reward_tips.h"
#include "screens/screen_parts.h"
#include "toolkit/reward_claim_popup.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityJoker);

namespace {

using namespace M_GameData;

constexpr int kShownId = 7;
constexpr float kShowSeconds = 0.5f;
constexpr float kTipsRise = 50;
constexpr float kPlayLockSeconds = 1;
constexpr std::array kChestCoins{100, 150, 300};

// These values are saved as digits, so they must keep their numbers and stay below 10.
enum ChestState { kAhead = 0, kReached = 1, kShown = 2 };

}  // namespace

int ActivityJoker::GetGoldValue(int index) {
    // An index other than 1 or 2 gets the first chest's 100 coins.
    return index == 2 ? kChestCoins[2] : index == 1 ? kChestCoins[1] : kChestCoins[0];
}

std::array<int, ActivityJoker::kChests> ActivityJoker::GetGoldChestTakeState() {
    return GetGoldChestTakeStates();
}

void ActivityJoker::SaveChestTakeState(const std::array<int, kChests>& states) {
    // One decimal digit a chest, the first in the units: states 2, 2, 0 are saved as 22.
    SetGoldChestTakeState(states[0] + states[1] * 10 + states[2] * 100);
}

void ActivityJoker::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("countDownTimer", countDownTimer);
    bind.Field("targetLevelTextArray", targetLevelTextArray);
    bind.Field("iconObjArray", iconObjArray);
    bind.Field("receivedObjArray", receivedObjArray);
    bind.Field("m_CommonPrizeUI", m_CommonPrizeUI);
    bind.Action("close", &ActivityJoker::CloseButtonClick);
    bind.Action("play", &ActivityJoker::PlayButtonClick);
    // The plus sign turns the lambda into a plain function pointer, which carries the chest's
    // index in its body.
    bind.Action(
        "prize1", +[](ActivityJoker& popup) { popup.ShowPirzeUI(0); });
    bind.Action(
        "prize2", +[](ActivityJoker& popup) { popup.ShowPirzeUI(1); });
    bind.Action(
        "prize3", +[](ActivityJoker& popup) { popup.ShowPirzeUI(2); });
}

void ActivityJoker::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::Joker);
    mTakeState = GetGoldChestTakeState();
    const std::array<int, kChests> levels = GoldChestLevels();
    const int last = getLastLevel();
    for (int chest = 0; chest < kChests; ++chest) {
        targetLevelTextArray[chest]->SetText(LevelTitle(levels[chest]));
        int& state = mTakeState[chest];
        // With chests at levels 20, 25 and 30 and a last level of 26, the first two become reached
        // unless already shown. The reference writes into mTakeState, which the paying loop reads.
        if (state == kAhead && last >= levels[chest]) state = kReached;
        iconObjArray[chest]->SetActive(state == kAhead);
        receivedObjArray[chest]->SetActive(state != kAhead);
    }
    // Every chest newly reached is paid in the opening that ticks it. No chest on the map opens to pay them, so they
    // are credited here, in the frame that marks them shown: a game ended at any moment pays them once, a tick on the
    // screen means its coins are in the purse, and the display only shows them.
    RewardClaimPopup::Rewards paid;
    // Chests paid together share one display: states 2, 1, 1 credit 150 and 300 and become 2, 2,
    // 2.
    for (int chest = 0; chest < kChests; ++chest) {
        if (mTakeState[chest] != kReached) continue;
        ActivityManage::GrantCoins(GetGoldValue(chest));
        paid.push_back({RewardClaimItemType::Gold, GetGoldValue(chest), kShownId});
        mTakeState[chest] = kShown;
    }
    if (!paid.empty()) RewardClaimPopup::Create()->Init(std::move(paid), {}, kShowSeconds, false);
    mEndActive = false;
    if (std::ranges::all_of(mTakeState, [](int state) { return state == kShown; })) {
        // Asked before the finish is recorded below; afterwards the answer could no longer tell a
        // first completion from a repeated opening.
        mEndActive = !IsActivityHaveFinished(ActivityName::Joker);
        FinishActivityOnce(ActivityName::Joker);
        ReportActivityComplete(EnumName(ActivityName::Joker));
    }
    // No state is still 1 by now, so a chest goes from 0 straight to 2 in the save.
    SaveChestTakeState(mTakeState);
    StartRoutine(CountDownToClose(countDownTimer, GoldChestTimeLeft));
}

void ActivityJoker::ClosePopup() {
    if (closing_) return;
    closing_ = true;
    ClosePopupBase();
}

void ActivityJoker::CloseButtonClick() {
    // ClosePopup has this guard too, but it would not keep AllEndCall from running a second time.
    if (closing_) return;
    PlayClick();
    ClosePopup();
    AllEndCall();
}

void ActivityJoker::PlayButtonClick() {
    // closing_ is tested first, so a click on a closing popup does not reach the time lock.
    if (closing_ || Common_Expand::isTimeLock("PlayButtonClick", kPlayLockSeconds)) return;
    ClosePopup();
    AllEndCall();
}

void ActivityJoker::AllEndCall() {
    if (!mEndActive) return;
    // The manager may be absent; the refresh after it runs either way.
    if (ActivityManage::Instance) ActivityManage::Instance->OpenActivityEnergyPopup(false);
    EventDraw::RefreshAllActivityNew();
}

void ActivityJoker::ShowPirzeUI(int index) {
    // The range is checked here because iconObjArray does not check its index.
    if (closing_ || index < 0 || index >= kChests) return;
    Popup_RewardTips::Open(m_CommonPrizeUI, {{ActivityRewardType::Gold, GetGoldValue(index)}},
                           iconObjArray[index]->position(), kTipsRise);
}

}  // namespace quintaro
