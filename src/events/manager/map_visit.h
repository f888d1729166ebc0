#pragma once

namespace quintaro {

/// What the draw and the event popups tell one another during one visit of the map. The event manager starts a fresh
/// one whenever the map scene starts.
struct EventMapVisit {
    /// The solo popup is to open on arrival.
    bool isNeedOpenActivityPopup = false;
    /// The ladder level reached before a lost event level sent the player back; the popup animates from it.
    int lastActivityLevel = 0;
    /// The player came back from a lost event level that cost a life; the solo popup shows the fall and clears it.
    bool activityIsFail = false;
    /// A solo or win-streak popup found its event over: closing it runs the draw.
    bool isRefresh = false;
    bool isRefreshEnergy = false;
};

/// The visit in progress; a new run starts with an empty one.
EventMapVisit& MapVisit();
/// Begins a new visit of the map.
void BeginMapVisit();

}  // namespace quintaro
