/*
 * Shows the sale's remaining time and purchases, and on either button shuts the popup and lets the
 * arrival sequence move on. Both buttons end in ClosePopupBase, where closing_ makes the first
 * call the one that counts.
 */
#include "events/kinds/lily_sale/lily_sale_popup.h"

#include <fmt/format.h>

#include "core/save/game_data.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "events/manager/arrival_steps.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(ActivityLilySale);

namespace {
constexpr float kPlayLockSeconds = 1;
constexpr int kPurchases = 3;
}  // namespace

void ActivityLilySale::Bind(Binder& bind) {
    ActivityPopupBase::Bind(bind);
    bind.Field("lilyTimer", lilyTimer);
    bind.Field("chanceTimesTxt", chanceTimesTxt);
    bind.Action("close", &ActivityLilySale::CloseButtonClick);
    bind.Action("play", &ActivityLilySale::PlayButtonClick);
}

void ActivityLilySale::InitPopupBase() {
    ActivityPopupBase::InitPopupBase();
    _activityConfigData = Activity_Config::Inst().GetActivityInfo(ActivityName::LilySale);
    StartRoutine(CountDownToClose(lilyTimer, M_GameData::GetLilySaleTimeLeftInSeconds));
    // The purchases still open stand on the left, so with two of them left the text reads 2/3.
    chanceTimesTxt->SetText(fmt::format("{}/{}", M_GameData::LilySaleCanBuyCount(), kPurchases));
}

void ActivityLilySale::PlayButtonClick() {
    if (closing_ || Common_Expand::isTimeLock("PlayButtonClick", kPlayLockSeconds)) return;
    ClosePopupBase();
}

void ActivityLilySale::CloseButtonClick() {
    if (closing_) return;
    PlayClick();
    ClosePopupBase();
}

void ActivityLilySale::ClosePopupBase() {
    if (closing_) return;
    // Set before the base closes, so that a second tap or call during the closing cannot continue
    // the arrival sequence twice.
    closing_ = true;
    ActivityPopupBase::ClosePopupBase();
    EventArrival::Continue(ArrivalStep::OnActivityLilySaleEnd);
}

}  // namespace quintaro
