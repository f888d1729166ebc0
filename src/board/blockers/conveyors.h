#pragma once

#include <vector>

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

struct LevelFile;
class M_GamePlay;
class PassLine;

/// Conveyor belts. At the end of a turn made by a swap, each belt cell hands its piece and layers to the next.
class PassLines : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void PassLine_OnAfterInitFloor();

    /// Arms the belts for this turn, unless a coconut field lies on one, or a dog that they would tear apart.
    void OnSwap() { isCheckPassLine = CheckPasslineMove(); }
    /// Starts the belts' step when it is due; true when it did.
    bool RunEndOfTurn();

private:
    struct PassLineMove {
        PassLineCfg belt;
        Ref<PassLine> passLine;
        /// Only for an exit: the side on which its content comes back into the line's entry.
        Forward reentry = Forward::Default;
    };
    struct Cargo;

    bool CheckPasslineMove() const;
    const PassLineMove* BeltAt(Cell cell) const;
    /// Whether the belts would carry all of what covers the cell, when it lies on one.
    bool CarriesWhole(Cell cell) const;
    Routine IPassLineMove();
    void Deliver(const PassLineMove& move, const Cargo& cargo);
    void Carry(const PassLineMove& move, Ref<Object> rider, Vec2 rest);

    Template m_PassLine{"LevelRes/Board/PassLine"};
    std::vector<PassLineMove> Level_PassLineMoves;
    bool isCheckPassLine = false;
};

}  // namespace quintaro
