#pragma once

/// The rules that the three solo ladders (Ice, Pearl and RichMan) share, written once for the screens and the map.
namespace quintaro::SoloRules {

/// Whether the level being played is one of the running solo event's.
bool IsPlayingEventLevel();
/// A won event level: a step up the ladder, with its prize earned when the step is a reward step.
void RecordWin();
/// A failed event level above the first: the ladder keeps no win. Answers whether it did that, in which case the loss
/// does not count as an ordinary failure.
bool RecordLoss();
/// A new run starts on the map: the player leaves the levels of a solo event, unless the event keeps its levels across
/// runs.
void LeaveEventLevelsAtStart();

}  // namespace quintaro::SoloRules
