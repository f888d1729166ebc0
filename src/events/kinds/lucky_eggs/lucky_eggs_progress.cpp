/*
 * Connects the lucky eggs to the rest of the game: a win hands out the hammer, text lines and
 * badges announce it beforehand, and the map gets its button and popup. The functions meet in the
 * registration at the end, which passes them to the event system as callbacks, and what they share
 * is the saved game data. The chest's rewards are put into a pack by one callback, and another
 * clears the chest's flag when the pack is granted.
 */
#include <fmt/format.h>
#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/util/analytics_names.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "events/manager/activity_manage.h"
#include "events/manager/arrival_steps.h"
#include "events/manager/daily_draw.h"
#include "map/arrival_chain.h"
#include "platform/native/facade.h"

// Lucky eggs on the level's signals: winning the furthest level earns the hammer that breaks an egg.
namespace quintaro {
namespace {

using namespace M_GameData;

/// Whether winning `level` earns an egg.
bool EarnsLuckyEgg(int level) {
    // Replaying an earlier level earns nothing: with 20 as the last level, 19 fails the test and
    // 20 passes. Being inside an activity rules the egg out as well.
    return GetLuckyEggsTimeLeftInSeconds() > 0 && !GetIsInActivity() && level >= getLastLevel();
}

void OnWon(LevelWin& win) {
    // The win itself says whether the level was new, so levels are not compared here as they are
    // in EarnsLuckyEgg.
    if (win.isEventLevel || !win.isNewLevel || GetLuckyEggsTimeLeftInSeconds() <= 0) return;
    SetIsLuckyEggReady(true);
    EventFlights::QueueStep(FlyTarget::Of(ActivityName::LuckyEggs));
}

void Lines(std::vector<EventLine>& lines) {
    // Registered for both the gain and the loss lines, so a level that earns an egg yields the
    // same entry in either case.
    if (EarnsLuckyEgg(getMapLevel())) EventFlights::AddName(lines, "lucky_egg", LanguageText::Month_LuckEggs);
}

/// The egg on the start popup of a level that earns one.
void Badges(LevelBadges& badges) {
    if (badges.place == BadgePlace::StartPopup && EarnsLuckyEgg(badges.level)) badges.shown.push_back({"LuckyEgg"});
}

/// After the valentine on arriving at the map: with a hammer to use, or first thing each day.
ArrivalOutcome ShowPopup(const ArrivalCall&, ArrivalNext) {
    return EventArrival::ShowCollectionPopup(ActivityName::LuckyEggs, "LuckyEgg", GetLuckyEggsTimeLeftInSeconds(),
                                             IsLuckyEggReady());
}

void ShowThePopupOnArrival() {
    // Hangs the popup on the step named for the valentine's end; the popup's own closing continues
    // with AcitivityLuckyEggsShowEnd.
    ArrivalChain::SetShow(ArrivalStep::ActivityValentineDayShowEnd, ShowPopup);
}
REGISTER_STARTUP(ShowThePopupOnArrival);

void Slots(std::vector<bool>& found) {
    const std::array<bool, kLuckyEggSlots> pieces = GetLuckyEggsRewards();
    found.assign(pieces.begin(), pieces.end());
}

// The countdown and the end are both built on the one time-left function, so they cannot disagree.
constexpr EventKind::MapButton kButton{.name = "StableActivity",
                                       .lockName = "ActivityLuckyEggsButtonClick",
                                       .secondsLeft = GetLuckyEggsTimeLeftInSeconds,
                                       .countdown = EventKind::Seconds<GetLuckyEggsTimeLeftInSeconds>,
                                       .ended = EventKind::Over<GetLuckyEggsTimeLeftInSeconds>,
                                       .slots = Slots};

/// The chest of the ten pieces.
void FillPack(RewardPack& pack) {
    constexpr int kChestStep = 10;
    Facade().GAEvent(fmt::format("{}LuckyEggs:RewardGiftChest", M_Functions::Event_Count_Activity));
    pack.gifts = Activity_Config::Inst().GetRewards(ActivityName::LuckyEggs, kChestStep);
}

void GrantPack(const RewardPack&) {
    // Clearing the flag keeps the play button from opening the chest again and lets the popup
    // complete the event.
    SetIsLuckyEggsGiftReady(false);
}

void StartOnDraw(const ActivityInfo&, int today) {
    M_GameData::RefreshLuckyEggs(today);
}

}  // namespace

REGISTER_EVENT_KIND(LuckyEggs, {.popup = "LevelRes/Events/LuckyEggsPopup",
                                .icon = "ui/events/lucky_egg",
                                .calendarName = LanguageText::Month_LuckEggs,
                                .drawn = StartOnDraw,
                                .drawPlace = EventDraw::WhenDue<LuckyEggsActiveDay>,
                                .refresh = EventKind::RunsWhileLeft<GetLuckyEggsTimeLeftInSeconds>,
                                .button = &kButton,
                                .flight = "StableActivity",
                                .fillPack = FillPack,
                                .grantPack = GrantPack,
                                .onWon = OnWon,
                                .gainLines = Lines,
                                .lossLines = Lines,
                                .badges = Badges});

}  // namespace quintaro
