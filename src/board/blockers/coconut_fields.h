#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
struct LevelFile;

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

private:
    std::vector<std::vector<Cell>> cocofieldVectorDic;
};

}  // namespace quintaro
