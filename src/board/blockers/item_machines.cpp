/*
 * Keeps the level's item machines as records read from the level file, then gives each record its
 * view when the board is set up. Place must follow Load, and both PassStep and StopCreate call
 * through the views, so they need Place to have run.
 */
#include "board/blockers/item_machines.h"

#include "board/blockers/item_machine_view.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {
constexpr float kMachineDepth = -10;
}

void ItemMachines::Load(const LevelFile& level) {
    for (const ItemMachineCfg& machine : level.itemMachines) {
        Level_ItemMachines.push_back({machine.cell, machine.ItemIndex, machine.Steps, nullptr});
    }
}

void ItemMachines::Place() {
    for (ItemMachine& machine : Level_ItemMachines) {
        const Ref<Object> made = Instantiate(machineTemplate_, object());
        made->SetLocalPosition(Vec3(IndexToPixel(machine.cell), kMachineDepth));
        machine.Manager = made->Get<ItemMachineManager>();
        machine.Manager->InitMachine(machine.ItemIndex, machine.Steps);
        // A machine feeds its column only from right above the top line. With a top line of 7 in
        // column 3, a machine at (3, 8) is listed here, while one at (3, 5) is not.
        if (machine.cell.y == owner().level().ColumnTopLine[machine.cell.x] + 1) {
            ItemMachineAtTop_X.push_back(machine.cell.x);
        }
    }
}

bool ItemMachines::StandsAt(Cell cell) const {
    return std::ranges::any_of(Level_ItemMachines, [cell](const ItemMachine& machine) { return machine.cell == cell; });
}

bool ItemMachines::FeedsColumn(int x) const {
    return Contains(ItemMachineAtTop_X, x);
}

bool ItemMachines::PassStep(const ItemMachine& machine) {
    return machine.Manager->PassStep();
}

void ItemMachines::StopCreate() {
    for (const ItemMachine& machine : Level_ItemMachines) machine.Manager->StopCreate();
}

}  // namespace quintaro
