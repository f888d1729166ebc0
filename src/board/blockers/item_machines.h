#pragma once

#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemMachineManager;
class M_GamePlay;
struct LevelFile;

/// One machine of the level: it stands on `cell` and drops pieces into the cell below.
struct ItemMachine {
    Cell cell;
    /// The product id of its item: a blocker's cell code, or 1000 + 10 * kind + colour.
    int ItemIndex = 0;
    int Steps = 0;
    Ref<ItemMachineManager> Manager;
};

/// The level's item machines, which take part in the refill: every N-th piece that one drops is its item.
class ItemMachines : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void Place();

    bool StandsAt(Cell cell) const;
    /// Whether a machine stands just above the column's top cell, so that no other piece enters there.
    bool FeedsColumn(int x) const;
    /// Counts one dropped piece; true when it is to be the machine's item.
    bool PassStep(const ItemMachine& machine);
    /// Stops every machine for good.
    void StopCreate();

    std::vector<ItemMachine> Level_ItemMachines;

private:
    Template machineTemplate_{"LevelRes/Board/ItemMachine"};
    std::vector<int> ItemMachineAtTop_X;
};

}  // namespace quintaro
