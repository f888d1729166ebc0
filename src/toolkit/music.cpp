/*
 * Plays and stops the background music. The tune last asked for outlives a stop, so switching
 * music on again brings it back, or `Home` at first.
 */
#include "toolkit/music.h"

#include "engine/audio/audio.h"
#include "engine/base/per_run.h"

namespace quintaro::SndMgr {
namespace {

struct MusicState {
    Tune tune = Tune::Home;
};

}  // namespace

void changeBgmAuvel(Tune tune) {
    PerRun<MusicState>().tune = tune;
    Audio::PlayMusic("Music", static_cast<float>(tune));
}

void stopBgm() {
    Audio::StopMusic();
}

void CheckMusicState(bool musicOn) {
    if (!musicOn) return stopBgm();
    changeBgmAuvel(PerRun<MusicState>().tune);
}

}  // namespace quintaro::SndMgr
