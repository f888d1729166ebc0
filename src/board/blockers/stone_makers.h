#pragma once

#include <vector>

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
struct LevelFile;
class M_GamePlay;
class StoneMakerManager;

/// Stone makers stand at the end of a line of cells and, at the end of a turn, push blocks into it until it is full.
/// One rests for the move in which a stone of its line is hit, and vanishes once its line has no stone left.
class StoneMakers : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void Place();

    /// To be called when a block is hit: puts the maker that filled the cell to rest. False when none did.
    bool IsPosGenerateByStoneMaker(Cell cell);

    /// Wakes the resting makers.
    void OnSwap();
    /// Removes spent makers and starts the others producing; true when any does.
    bool RunEndOfTurn();

private:
    struct StoneMakerInfo {
        StoneMakerCfg setting;
        Ref<StoneMakerManager> Manager;
        /// Every cell that it has filled or pushed through; none until it first produces.
        std::vector<Cell> filled;
        bool isResting = false;
        /// What the latest check found: the stones to make, and the index of the last cell that they can reach.
        int _productCount = 0;
        int MakeDeepth = -1;

        Cell CellAt(int index) const { return Towards(setting.StartPos, setting.forward, index); }
    };

    bool CheckStoneMechineCanDisppear(const StoneMakerInfo& maker) const;
    void Scan(StoneMakerInfo& maker, std::vector<Cell>& counted) const;
    bool IsSquareCanCreateStone(Cell cell) const;

    Routine CreateStone();
    bool MakeRoom(StoneMakerInfo& maker);
    void Crush(Cell cell, float delay);
    bool Push(const StoneMakerInfo& maker, int index);
    void SendStone(const StoneMakerInfo& maker);

    Template makerTemplate_{"LevelRes/Board/StoneMaker"};
    std::vector<StoneMakerInfo> Level_StoneMachineInfos;
};

}  // namespace quintaro
