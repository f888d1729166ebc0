#pragma once

#include <string>

#include "core/events/activity_types.h"
#include "core/save/resource_types.h"
#include "engine/scene/component.h"

namespace quintaro::M_GameData {

/// A gain of coins, boosters or unlimited lives.
struct ResourceGain {
    ResourceType resource;
    ResourceItemType source;
    int amount;
    /// What is held afterwards.
    int total;
};

/// Coins spent (a negative amount) or a booster used (amount 1).
struct ResourceSpend {
    ResourceType resource;
    UseResourceType use;
    int amount;
    int total;
};

/// What the saved state tells the platform services and the screens. Nobody has to listen.
struct SaveSignals {
    // For analytics.
    Signal<const std::string&> countEvent;
    Signal<const std::string&> designEvent;
    Signal<const std::string&, int> designValueEvent;
    /// A custom event of the maker's SDK.
    Signal<const std::string&> customEvent;
    /// "prop_obtain" and the SDK's obtained report.
    Signal<const ResourceGain&> resourceGained;
    /// "prop_consum" and the SDK's consumed report.
    Signal<const ResourceSpend&> resourceSpent;
    /// The resource event of a booster gained: its flow is a source and its detail the active scene's name.
    Signal<const ResourceGain&> boosterGained;
    /// The resource event of one booster used: its flow is a sink and its detail the level text given here.
    Signal<ResourceType, const std::string&> boosterUsed;
    /// The furthest level rose to this one: for the player-level report and the trackers.
    Signal<int> lastLevelRaised;
    /// The player's A/B group, for the native side.
    Signal<const std::string&> groupChosen;

    // For the other platform services.
    /// Schedule the lives-full notification after so many seconds; cancel it.
    Signal<int> livesFullNoticeDue;
    Signal<> livesFullNoticeCancelled;
    /// Adverts were switched off: hide the banner.
    Signal<> advertsSwitchedOff;
    /// The social id changed: hand it to the data-server client.
    Signal<const std::string&> socialIdChanged;

    // For the screens.
    /// The top bar's lives and timers are out of date.
    Signal<> livesChanged;
    /// The daily draw started this event: show its button.
    Signal<ActivityName> activityStarted;
    /// Level, stars.
    Signal<int, int> onLevelWinEvent;
};
SaveSignals& Signals();

void TriggerLevelWinEvent(int level, int stars);

}  // namespace quintaro::M_GameData
