#pragma once

#include <string>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;

/// A struck yellow flower grows, at the end of the turn, a coconut field of up to three by three cells that hides
/// the pieces under it until one of its flowers has lost every petal.
class GrownFields : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// Whether the flower has been struck and has yet to grow its field.
    bool IsStruck(Ref<ItemManager> flower) const;
    /// Notes a struck flower, whose cell the caller has blocked; `slot` is the goal slot that collects it, or 0.
    void SetCocoFieldItem(Ref<ItemManager> flower, Cell cell, int slot);

    /// Grows the fields of the flowers struck in this turn. Never ends the pass.
    bool RunEndOfTurn();

    /// A strike on a cell of a grown field.
    void Strike(Cell cell);

private:
    struct StruckFlower {
        Ref<ItemManager> flower;
        Cell cell;
        int slot = 0;
    };

    struct CoveredItem {
        Ref<ItemManager> coveredObj;
        Cell cell;
        std::string coveredTag;
        M_SquareState squareState = M_SquareState::Normal;
    };

    struct CocoFieldItem {
        std::vector<Cell> OccupyPos;
        std::vector<CoveredItem> coveredItemList;
    };

    void Grow(const StruckFlower& struck);
    void CreateCocoField(Cell centre);
    bool CheckToCreateCocoField(Cell cell, Cell centre) const;
    void Cover(CocoFieldItem& field, Cell cell);
    void Uncover(const CoveredItem& covered);
    int PetalCount() const;

    std::vector<StruckFlower> yellowFlowerList;
    std::vector<CocoFieldItem> m_CocoItemList;
};

}  // namespace quintaro
