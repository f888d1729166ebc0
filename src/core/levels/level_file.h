#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/level_records.h"

namespace quintaro {

inline constexpr int kGoalSlots = 3;
/// Points of the lattice of cell corners along one side.
inline constexpr int kLatticeSize = kBoardSize + 1;

/// Percentages for the piece templates: 0 to 5 are the six colours, 7 and 8 dragon eggs.
using ItemRateTable = std::array<int, 9>;

/// Everything a level's text says; docs/level-format.md describes the text. Made by `ParseLevel`.
struct LevelFile {
    // Limits and stars.
    M_GameMod GameMod = M_GameMod::Score;
    /// 0 limits the moves; any other type leaves them at their default.
    int LimitType = 0;
    int LevelStep = 30;
    std::array<int, 3> StarScores{2000, 6000, 8000};

    // Goals. Slot n, as operations number it from 1, is at index n - 1; big and small keys share a slot.
    std::array<Collections, kGoalSlots> m_Collections{};
    std::array<int, kGoalSlots> needCounts{};
    /// Collectables (kinds 10 and 39) that have still to enter the board, by slot.
    std::array<int, kGoalSlots> SpecialNeeds{};
    int m_maxSpecailItemInGame = 2;
    /// Of each pair of key counts the first appears when the clouds lift, the second at the start.
    int Key_B1 = 0, Key_B2 = 0, Key_S1 = 0, Key_S2 = 0;
    bool rNeedColletBook = false;
    bool rNeedColletBookColor = false;

    // What drops in.
    ItemRateTable OrigRates{17, 17, 17, 17, 16, 16, 0, 0, 0};
    float DropRate_DeriveBox = 0;
    float DropRate_BirdEgg = 0;
    float DropRate_Doughnut = 0;
    float DropRate_CookieMaker = 0;
    float DropRate_YellowFlower = 0;
    M_SquareState DropID_BOOK = M_SquareState::Book1;
    std::vector<DeriveProduct> DeriveItemRates;
    /// The weights of a yellow flower having 1, 2, 3 or 4 petals.
    std::vector<int> yellowFlowerVals;
    /// Forced-drop patterns in file order.
    std::vector<Grid<SpecItem>> spec_steps;

    // The three layers. A file with one matrix has it in all of them; each layer keeps the codes it knows.
    Grid<M_SquareState> map_Upper{kBoardSize, kBoardSize, M_SquareState::Normal};
    Grid<M_SquareState> map_Bottom{kBoardSize, kBoardSize, M_SquareState::Normal};
    Grid<M_SquareState> map_Top{kBoardSize, kBoardSize, M_SquareState::Normal};
    /// The highest row of each column that holds a plain cell; once the board's edges are drawn, any cell.
    std::array<int, kBoardSize> ColumnTopLine{};
    /// The ice that keys and the sun may lie under.
    std::vector<Cell> m_IcePoses;

    // Pieces with a fixed place.
    std::vector<PreLoadItem> m_PreLoadItems;
    /// The cells that they cover.
    std::vector<Cell> PreLoadUserdPoses;
    std::vector<PreLoadItem> m_PreloadBonesItems;

    // Skills (two at most) and the tutorial.
    std::vector<M_CollegeSkill> m_CollegeSkills;
    std::vector<M_GuideInfo> m_GuideInfos;

    // Mechanisms.
    int BombStepInLevel = 5;
    int MaxBombs = 0;
    int maxMagicBottles = 0;
    int m_MagicBottleAddSteps = 5;
    int m_TotleMagicBottle = 0;
    int BossBloods = 0, BossSkillBlood = 0, BossSkillInterval = 0;
    /// Each cloud stands at the upper-right corner of its cell.
    std::vector<Cell> clouds;
    std::vector<JumpTLCfg> jumpCollectors;
    std::vector<ItemMachineCfg> itemMachines;
    std::vector<StoneMakerCfg> stoneMakers;
    std::vector<PushRocketCfg> pushRockets;
    GopherCfg gophers;
    std::vector<PassDoorCfg> doors;
    /// Cells marked as drop points by the door codes 3000 to 4999.
    std::vector<Cell> Level_DropPoints;
    /// Top row first, from the left.
    std::vector<PassLineCfg> conveyors;
    std::vector<GumChainCfg> gumChains;
    /// The area named n in the matrix is at index n - 1.
    std::vector<ExtendAreaCfg> extendAreas;
    std::vector<CocoFieldCfg> cocoFields;
    std::vector<Cell> FlowerStringHeads;
    /// The cells of each flower string, its head first, in the order of the heads.
    std::vector<std::vector<Cell>> flowerStrings;
    /// The link code of each flower: thousands up, hundreds down, tens left, units right.
    Grid<int> FlowerConectionDic{kBoardSize, kBoardSize, 0};
    /// The wall number (0 none, 1 to 21) at the lower-left corner of each cell, up to (9, 9).
    Grid<int> crossWallMap{kLatticeSize, kLatticeSize, 0};

    // Modes that the file switches on.
    bool isMod_Collect = false;
    bool isMod_SpecailCollect = false;
    bool isModBoss = false;
    bool isModKey = false;
    bool isModPending = false;
    bool isMod_MagicBottle = false;
    bool isMod_Dragon = false;
    bool isMod_BombBox = false;
    bool isMod_Hard = false;
    bool isMod_Guide = false;
    bool isMod_GopherCandy = false;
    bool isMod_PushRocket = false;
    bool isMod_ItemMachine = false;
    bool isMod_StoneMaker = false;
    bool isMod_PassDoor = false;
    bool isMod_CustomDrop = false;
    bool isMod_Extend = false;
    bool isMod_PassLine = false;
    bool isMod_TataGum = false;
    bool isMod_FlowerString = false;

    /// The flower string that holds the cell, from 1; 0 when none does.
    int GetFlowerStringGroupID(Cell cell) const;
};

/// Why a text is not a level.
struct LevelError {
    /// From 1; 0 when the fault lies in the file as a whole.
    int line = 0;
    std::string message;
};

struct ParsedLevel {
    /// Absent when the text is malformed; `error` then says why.
    std::optional<LevelFile> level;
    LevelError error;
    /// Oddities that do not stop the level from being played.
    std::vector<std::string> warnings;
};

/// Reads a level's text. It touches nothing else, and any input ends in a level or an error.
ParsedLevel ParseLevel(std::string_view text);

}  // namespace quintaro
