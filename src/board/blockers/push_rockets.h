#pragma once

#include <optional>
#include <vector>

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
struct LevelFile;
class M_GamePlay;
class PushRocketManager;

/// Push rockets count the removed pieces of their colour. One whose count has run out launches at the end of the turn
/// and strikes every cell between itself and the edge of the board.
class PushRockets : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void CreatePushRocket(M_ItemType kind, Cell cell);

    /// Counts a piece being removed from `row`, if it is of a kind that counts. Returns the rocket that took it, which
    /// the piece may then fly to: the flight aims at the rocket's object and calls its `OnPieceArrived`.
    Ref<PushRocketManager> CountPiece(const ItemManager& piece, int row);
    /// Counts a match of `size` pieces merging at `centre`, and starts their flights.
    void CountGroup(M_ItemColor colour, Cell centre, int size);

    /// Whether the cell lies on the path of a rocket in flight.
    bool PushRocketAction(Cell cell) const { return ColourAt(cell).has_value(); }
    /// The colour of that rocket.
    std::optional<M_ItemColor> ColourAt(Cell cell) const;

    /// Makes the end of the turn wait for the pieces flying to rockets; true when that ends the pass.
    bool WaitForCounterFlights();
    /// Launches the armed rockets; true when there were any.
    bool RunEndOfTurn();

private:
    struct PushRocketInfo {
        PushRocketCfg setting;
        /// None before it is made and once it has flown.
        Ref<PushRocketManager> m_Manager;
        /// While it flies: its own cell, then every cell of the board ahead of it.
        std::vector<Cell> occupyPos;
    };

    PushRocketInfo* Taker(M_ItemColor colour);
    Routine PushRocketPushing();
    RoutineHandle Launch(PushRocketInfo& rocket);

    Template rocketTemplate_{"LevelRes/Board/PushRocket"};
    /// In the order of the level file. It never changes size in play, so `activePushRockets` can point into it.
    std::vector<PushRocketInfo> PushRocketInfoDic;
    /// In the order in which they were armed.
    std::vector<PushRocketInfo*> activePushRockets;
    float m_IsWaitForRocketFX = 0;
    RoutineHandle launching_;
};

}  // namespace quintaro
