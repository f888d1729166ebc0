#include "map/arrival_chain.h"

#include "core/save/daily_rewards.h"
#include "core/save/progress.h"
#include "core/util/time_locks.h"
#include "map/level_reveal.h"
#include "map/maps_manager.h"
#include "screens/rating_popups.h"

namespace quintaro {
namespace {

constexpr float kClickLockSeconds = 3.5f;

bool IsClickTimeLocked() {
    return Common_Expand::isTimeLock("maps_click_lock", kClickLockSeconds);
}

}  // namespace

ArrivalChain::Opener ArrivalChain::OpenerAt(ArrivalStep step) {
    using enum ArrivalStep;
    // What is shown at each step. A step without a row passes straight on.
    constexpr std::pair<ArrivalStep, Opener> kSteps[] = {
        {DailyBonusClose, &ArrivalChain::OpenRatingPrompt},
    };
    const auto row = std::ranges::find(kSteps, step, &std::pair<ArrivalStep, Opener>::first);
    return row == std::end(kSteps) ? nullptr : row->second;
}

void ArrivalChain::Begin() {
    m_popup_ui_show_end = false;
    ContinueAt(ArrivalStep::ShowFirstDialogEnd);
    IsClickTimeLocked();
}

void ArrivalChain::ContinueAt(ArrivalStep step, bool isOpen) {
    while (step != ArrivalStep::OnMonthlyActivityCalendarShowEnd) {
        const Opener open = OpenerAt(step);
        step = static_cast<ArrivalStep>(static_cast<int>(step) + 1);
        const auto next = [chain = Ref<ArrivalChain>(this), step, isOpen] {
            if (chain) chain->ContinueAt(step, isOpen);
        };
        if (open && (this->*open)(next)) return;
    }
    End(isOpen);
}

bool ArrivalChain::OpenRatingPrompt(Callback next) {
    if (!M_GameData::GetIsReadyToShowFabulous()) return false;
    PopupManager_Fabulous::Open(std::move(next));
    return true;
}

void ArrivalChain::End(bool isOpen) {
    if (M_GameData::getIsOpenNewLevel()) {
        owner().reveal.OpenNextLevel();
    } else if (isOpen) {
        owner().OpenNextLevelPopup(M_GameData::getLastLevel());
    }
    EndClickLock();
}

bool ArrivalChain::IsClickLockedByPopupShow() {
    if (!m_popup_ui_show_end && IsClickTimeLocked()) return true;
    EndClickLock();
    return false;
}

}  // namespace quintaro
