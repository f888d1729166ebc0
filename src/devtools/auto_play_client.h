#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace quintaro {

/// Lets the level-operation server play: it is sent the board, and answers with moves, best first. At a level's
/// end the result is reported and the next level loaded. `AIManager` drives it, in auto-play mode only.
class AIOperateWithServer {
public:
    static AIOperateWithServer& Instance();

    void Init();
    /// The board is waiting for a move.
    void GetAIOperate() { needSend = true; }
    void EndLevel(bool isWin);

    /// The board as the JSON text that the server is sent.
    static std::string GetCurrentState();
    /// Makes the move that the server's number stands for. False when it is none or the board refuses it.
    static bool GetOperatePos(int operateIndex);
    static void LoadLevel(int level);

private:
    Routine GetOperateFromServer();
    Routine ReportResult(int level, bool isWin);

    RoutineHandle asking_;
    bool needSend = false;
    /// Levels lost in a row.
    int aiFailLvlCount = 0;
};

}  // namespace quintaro
