/*
 * Passes a level's reports on as signals, with `_isAiMod` choosing who hears most of them. While
 * it is on, the start and end of auto-play are announced; while it is off and `openCollect` is
 * set, swaps, boosters and the result are. `levelStarted` and `moveWanted` go out in either mode.
 */
#include "platform/ai_manager.h"

#include "core/tuning/vals.h"
#include "engine/base/per_run.h"
#include "platform/settings.h"

namespace quintaro {

AIManager& AIManager::Instance() {
    return PerRun<AIManager>();
}

AIManager::AIManager() : openCollect(PlatformConfig::instance().openCollect) {}

void AIManager::Init() {
    levelStarted();
    if (Vals::Inst()._isAiMod) autoPlayStarted();
}

void AIManager::GetAIOperate() {
    moveWanted();
}

void AIManager::SaveOperacteData(Cell moved, Cell target) {
    if (IsCollecting()) swapMade(moved, target);
}

void AIManager::SaveOperacteData(M_Tool_Type tool, Cell target) {
    if (IsCollecting()) boosterUsed(tool, target);
}

void AIManager::SendPlayerData(bool isWin) {
    if (IsCollecting()) recordingEnded(isWin);
}

void AIManager::EndLevel(bool isWin) {
    if (Vals::Inst()._isAiMod) autoPlayEnded(isWin);
}

bool AIManager::IsCollecting() const {
    return openCollect && !Vals::Inst()._isAiMod;
}

}  // namespace quintaro
