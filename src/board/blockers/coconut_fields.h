#pragma once

#include <vector>

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

struct LevelFile;
class M_GamePlay;
class SingleCocoManager;

/// The coconut fields drawn in the level file. Each cell carries a flower; a strike takes one of its petals, and the
/// first flower to go bare opens the whole field, releasing one coconut flower a cell.
class CocoFields : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void CreateCocoField(Cell cell);
    /// Unfolds the flowers one after another, once the pieces are placed.
    void ShowFlowers();

    /// A strike on a cell of any field, fixed or grown.
    void CheckCocoFieldClean(Cell cell);
    /// A push rocket has run into the cell: a fixed field opens whatever its petals.
    void CheckAllCocoFieldClean(Cell cell);

    // What fixed and grown fields have in common.

    /// Books one cell of the field that covers `field` on the board.
    Ref<SingleCocoManager> PlaceCell(Cell cell, const std::vector<Cell>& field, int petals);
    /// Takes a field's cell off the board and leaves it plain.
    void RemoveCell(Cell cell);
    /// The burst of a field that opened at `struck`; its cells then release their flowers `interval` seconds apart.
    void Burst(Cell struck, std::vector<Cell> cells, float interval);

private:
    struct Field {
        std::vector<Cell> cells;
        std::vector<int> petals;
    };

    Field* FieldAt(Cell cell);
    void Open(Field& field, Cell struck);
    Routine WaitForCollectCocoFlower(std::vector<Cell> cells, float interval);

    Template cellTemplate_{"LevelRes/Board/CocoField"};
    /// A field that has opened has no cells.
    std::vector<Field> cocofieldVectorDic;
    bool flowersShown_ = false;
};

}  // namespace quintaro
