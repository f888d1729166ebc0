/*
 * Collects one entry per move while a level is played and turns the entries into pipe-separated
 * texts once it ends. `InitLevelInfo` empties the list, both `SaveOperacteData` overloads lead to
 * `Record`, and `SendPlayerData` moves the list into a routine that passes the texts to
 * `composed`. The goals left after a move are known only later, so an entry's `target` is filled
 * in when the next move is recorded or when the level ends.
 */
#include "devtools/play_data_collector.h"

#include <fmt/ranges.h>

#include <utility>

#include "core/save/boosters.h"
#include "core/save/progress.h"
#include "core/save/settings.h"
#include "core/tuning/vals.h"
#include "devtools/board_snapshot.h"
#include "devtools/move_numbers.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "level/rules/level_manager.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr float kSecondsPerRecord = 0.1f;
/// The records have a place for the player, but nothing that identifies a device is read.
constexpr const char* kUserId = "";

/// All that the records need, copied while the level still exists.
struct PlayedLevel {
    std::vector<PlayerOperatingData> moves;
    int level = 0;
    bool won = false;
    int movesLeft = 0;
    std::string goalsLeft;
};

std::string OperateText(int level, const PlayerOperatingData& move) {
    return fmt::format(
        "version|8|type|Operate|uid|{}|level|{}|state|[\"{}\"]|lollipopCount|{}|fireworkCount|{}|flyingSaucerCount|{}"
        "|operationId|{}|target|{}",
        kUserId, level, fmt::join(move.states, "\",\""), move.lollipopCount, move.fireworkCount, move.flyingSaucerCount,
        move.operationId, move.target);
}

// Takes the level by value, so the coroutine owns the moves that its loop refers to across each
// wait.
Routine Compose(PlayedLevel played) {
    const auto& composed = AIDataCollect::Instance().composed;
    for (const PlayerOperatingData& move : played.moves) {
        composed(OperateText(played.level, move));
        // Spreads the texts over time: three moves go out at about 0, 0.1 and 0.2 seconds, and the
        // two closing texts at about 0.3.
        co_await Seconds(kSecondsPerRecord);
    }
    composed(fmt::format("version|8|type|Recode|hid|{}|uid|{}|level|{}|result|{:d}|passed|{:d}",
                         AiDataCollectHistoryID(), kUserId, played.level, played.won, getLevelStar(played.level) > 0));
    composed(fmt::format("version|8|type|AIResult|level|{}|result|{:d}|restStep|{}|restTarget|{}|mode|{}|uid|{}",
                         played.level, played.won, played.movesLeft, played.goalsLeft,
                         Vals::Inst()._isAiMod ? "ai" : "manual", kUserId));
    // Raised only after the closing text has used the old number, so the next recorded level gets
    // a new one.
    SetAiDataCollectHistoryID(AiDataCollectHistoryID() + 1);
}

}  // namespace

AIDataCollect& AIDataCollect::Instance() {
    return PerRun<AIDataCollect>();
}

void AIDataCollect::InitLevelInfo() {
    isError = false;
    playerOperatingDataList.clear();
    currentLevel = getMapLevel();
}

void AIDataCollect::SaveOperacteData(Cell moved, Cell target) {
    if (!isError) Record(SnapshotBoard(std::pair(moved, target)), GetCurrentOprateIndex(moved, target));
}

void AIDataCollect::SaveOperacteData(M_Tool_Type tool, Cell target) {
    if (!isError) Record(SnapshotBoard(), BoosterNumber(tool, target));
}

// Without a snapshot the moves already gathered are dropped too, and `isError` turns further moves
// away until `InitLevelInfo` or `SendPlayerData` clears it.
void AIDataCollect::Record(std::optional<std::vector<std::string>> states, int operationId) {
    if (!states) {
        Log::Warning("A swapped cell has no piece; this level's play is not recorded");
        playerOperatingDataList.clear();
        isError = true;
        return;
    }
    // The goals open now, before the new move, are what the previous move left behind.
    if (!playerOperatingDataList.empty()) playerOperatingDataList.back().target = GetCollectionString();
    playerOperatingDataList.push_back({std::move(*states), getToolCount(M_Tool_Type::Hammer),
                                       getToolCount(M_Tool_Type::FlyBroom), getToolCount(M_Tool_Type::MagicCap),
                                       operationId});
}

void AIDataCollect::SendPlayerData(bool isWin) {
    // Clears the flag while testing it; a level whose recording failed yields no texts, not even
    // the closing two.
    if (std::exchange(isError, false)) return;
    PlayedLevel played{std::exchange(playerOperatingDataList, {}), currentLevel, isWin,
                       LevelManager::Instance->StepLeft, GetCollectionString()};
    if (!played.moves.empty()) played.moves.back().target = played.goalsLeft;
    StartRoutineFor(LastingOwner(), Compose(std::move(played)));
}

}  // namespace quintaro
