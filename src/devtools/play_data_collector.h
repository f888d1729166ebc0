#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/grid.h"
#include "engine/base/signal.h"

namespace quintaro {

enum class M_Tool_Type;

/// The board before one move, and the move.
struct PlayerOperatingData {
    std::vector<std::string> states;
    int lollipopCount = 0;
    int fireworkCount = 0;
    int flyingSaucerCount = 0;
    int operationId = 0;
    /// The goals still open when the move had played out.
    std::string target = {};
};

/// Records how a level is played, and at its end composes a text for each move and two for the whole.
/// `AIManager` feeds it.
class AIDataCollect {
public:
    static AIDataCollect& Instance();

    void InitLevelInfo();
    void SaveOperacteData(Cell moved, Cell target);
    void SaveOperacteData(M_Tool_Type tool, Cell target);
    /// Composes the texts over the following frames, also when the level is left meanwhile.
    void SendPlayerData(bool isWin);

    /// Hears each finished text. The game itself keeps and sends none.
    Signal<const std::string&> composed;

private:
    void Record(std::optional<std::vector<std::string>> states, int operationId);

    std::vector<PlayerOperatingData> playerOperatingDataList;
    int currentLevel = 0;
    /// A snapshot failed, so the rest of the level is not recorded.
    bool isError = false;
};

}  // namespace quintaro
