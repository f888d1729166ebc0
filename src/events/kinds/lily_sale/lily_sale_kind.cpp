#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"

// Lily's sale: its goods are the cards of the won popups, which ask it for the purchases left and use them up; its
// popup opens from its button and, first thing each day of the sale, on arriving at the map.
namespace quintaro {
namespace {

using namespace M_GameData;

constexpr char kFirstOfDayMark[] = "LilySale";

void SaleChances(std::optional<int>& chances) {
    if (GetLilySaleTimeLeftInSeconds() > 0) chances = LilySaleCanBuyCount();
}

void SaleUsed() {
    SetLilySaleCanBuyCount(LilySaleCanBuyCount() - 1);
}

ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    if (!CanShowCurrentActivityFirstOfDay(GetLilySaleTimeLeftInSeconds(), kFirstOfDayMark))
        return ArrivalOutcome::PassOn();
    SetShowCurrentActivityFirstOfDay(kFirstOfDayMark);
    // The popup does not keep the day's VIP offer away.
    return EventArrival::OpenOnArrival(ActivityName::LilySale, false);
}

void ShowThePopupOnArrival() {
    ArrivalChain::SetShow(ArrivalStep::OnActivityWateringTreeEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

constexpr EventKind::MapButton kButton{.lockName = "ActivityLilySaleButtonClick",
                                       .secondsLeft = GetLilySaleTimeLeftInSeconds,
                                       .countdown = EventKind::Seconds<GetLilySaleTimeLeftInSeconds>,
                                       .ended = EventKind::Over<GetLilySaleTimeLeftInSeconds>};

/// The sale runs for its day; its button shows while purchases are left.
EventKind::Running Refresh() {
    if (GetLilySaleTimeLeftInSeconds() < 1) return {};
    return {LilySaleCanBuyCount() > 0, true};
}

void StartOnDraw(const ActivityInfo&, int today) {
    M_GameData::RefreshLilySale(today);
}

}  // namespace

REGISTER_EVENT_KIND(LilySale, {.popup = "LevelRes/Events/LilySalePopup",
                               .icon = "ui/events/lily_sale",
                               .calendarName = LanguageText::Month_LilySale,
                               .drawn = StartOnDraw,
                               // A sale that is due goes first, whatever the calendar.
                               .drawPlace = EventDraw::WhenDue<LilySaleActivityDay, EventKind::DrawPlace::First>,
                               .refresh = Refresh,
                               .button = &kButton,
                               .saleChances = SaleChances,
                               .saleChancesWords = "LilySale_ChancesLeft",
                               .saleUsed = SaleUsed});

}  // namespace quintaro
