#pragma once

#include <string>
#include <vector>

namespace quintaro {

/// A player's progress as the data server keeps it.
struct GameData {
    int LastLevel = 1;
    int PlayerGold = 0;
    int ToolHammer = 0;
    int ToolFlyBroom = 0;
    int ToolMagicCap = 0;
    int GoldenPigCoinNum = 0;
    bool IsGoldPigBuy = false;
    /// The stars of level 1, 2 and so on, below `LastLevel`.
    std::vector<int> LevelStars;
    /// The keys of the owned skins, joined by blanks.
    std::string OwnSkinsSaveInfoStr;
    /// The island envelope.
    std::string IslandData;
    int mBuildModeNewTips = 0;
    int mTataGumTips = 0;
};

std::string WriteCloudRecord(const GameData& record);

/// Fills `record` field by field. Throws at the first that is missing, of the wrong type, or beyond what the game can
/// have written (a negative count, more coins or boosters than play gives).
void ReadCloudRecord(const std::string& text, GameData& record);

}  // namespace quintaro
