#pragma once

/// The background music: one tune for the title and the map, and one for levels.
namespace quintaro::SndMgr {

enum class Tune { Home, Level };

/// Starts the tune, or fades over to it. It is not restarted when it is playing already.
void changeBgmAuvel(Tune tune);
void stopBgm();
/// Plays the tune last asked for, or stops.
void CheckMusicState(bool musicOn);

}  // namespace quintaro::SndMgr
