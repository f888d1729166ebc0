#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/manager/arrival_steps.h"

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

constexpr EventKind::MapButton kButton{.type = SpecialBtnType::LilySale,
                                       .kind = ActivityName::LilySale,
                                       .lockName = "ActivityLilySaleButtonClick",
                                       .secondsLeft = GetLilySaleTimeLeftInSeconds};

void StartOnDraw(const ActivityInfo&, int today) {
    M_GameData::RefreshLilySale(today);
}

}  // namespace

REGISTER_EVENT_KIND(LilySale, {.popup = "LevelRes/Events/LilySalePopup",
                               .icon = "ui/events/lily_sale",
                               .calendarName = LanguageText::Month_LilySale,
                               .drawn = StartOnDraw,
                               .button = &kButton,
                               .saleChances = SaleChances,
                               .saleChancesWords = "LilySale_ChancesLeft",
                               .saleUsed = SaleUsed});

}  // namespace quintaro
