/*
 * Keeps two stored flags per sound channel, the state in force and the player's own choice, so
 * that a temporary change can be undone, and settles the test group.
 */
#include "core/save/settings.h"

#include "core/save/progress.h"
#include "core/save/run_state.h"
#include "core/save/signals.h"
#include "core/util/constants.h"

namespace quintaro::M_GameData {

void setIsMusicOpen(bool open, bool isReal) {
    keys::IsMusicOpen.Set(open);
    if (isReal) SetMusicChoice(open);
}

void setIsAudioOpen(bool open, bool isReal) {
    keys::IsAudioOpen.Set(open);
    if (isReal) SetAudioChoice(open);
}

void resumeAudiostates() {
    keys::IsAudioOpen.Set(isAudioOpen());
    keys::IsMusicOpen.Set(isMusicOpen());
}

void CheckFirstPlay() {
    // The group is written only while this flag is unset, so later starts keep whatever is stored.
    if (!keys::ifHasCheckedPlayerTest.Get()) {
        keys::ifHasCheckedPlayerTest.Set(true);
        keys::isThisTestGroupPlayer.Set(true);
    }
    M_Functions::State().isPlan_TestMap = keys::isThisTestGroupPlayer.Get();
    // Sent on each call for as long as the last level is 1.
    if (getLastLevel() == 1) Signals().groupChosen(std::string(M_Functions::ABTestGroupName()));
}

bool IsScreenTall() {
    return State().isTall;
}

void SetIsScreenTall(bool tall) {
    State().isTall = tall;
}

}  // namespace quintaro::M_GameData
