#pragma once

#include "engine/base/grid.h"
#include "engine/base/signal.h"

namespace quintaro {

enum class M_Tool_Type;

/// The router through which a level tells the developer tools what happens in it.
///
/// In auto-play mode (`Vals::_isAiMod`) the level is played by a server; otherwise the moves are recorded.
/// No call ever throws or changes the board. Cells run from 0 to 8.
class AIManager {
public:
    static AIManager& Instance();
    AIManager();

    /// A level has started and its board is built.
    void Init();
    /// The board is waiting for a move; called every such frame in auto-play mode.
    void GetAIOperate();
    /// A swap was accepted, and the two pieces have already changed places.
    void SaveOperacteData(Cell moved, Cell target);
    /// A booster is about to act.
    void SaveOperacteData(M_Tool_Type tool, Cell target);
    /// The level is over: call these two in this order.
    void SendPlayerData(bool isWin);
    void EndLevel(bool isWin);

    bool openCollect;

    // Heard by the collector
    Signal<> levelStarted;
    Signal<Cell, Cell> swapMade;
    Signal<M_Tool_Type, Cell> boosterUsed;
    Signal<bool> recordingEnded;

    // Heard by the auto-play client
    Signal<> autoPlayStarted;
    Signal<> moveWanted;
    Signal<bool> autoPlayEnded;

private:
    bool IsCollecting() const;
};

/// Switches of unattended runs.
namespace AIRunConfig {
/// Whether the board's automatic step costs a move.
inline constexpr bool IsAIRunUseStep = false;
}  // namespace AIRunConfig

}  // namespace quintaro
