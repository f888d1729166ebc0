/*
 * Runs the coconut fields drawn in the level file and the steps they share with grown ones. The
 * fields are kept here as lists of cells, while the flowers are views on the board, found by cell
 * through SingleCocoManager::At. A strike takes a petal from one view, and when that flower is
 * bare, Open clears the whole field and starts a routine that releases its flowers in turn.
 */
#include "board/blockers/coconut_fields.h"

#include "board/blockers/coconut_view.h"
#include "board/blockers/grown_fields.h"
#include "board/effects/blocker_flights.h"
#include "board/effects/flight.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/game_play.h"
#include "board/model/board_builder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/effects/pool_master.h"
#include "core/levels/level_file.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

namespace {
constexpr float kUnfoldInterval = 0.02f;
constexpr float kReleaseInterval = 0.05f;
constexpr float kBurstSeconds = 1;
}  // namespace

void CocoFields::Load(const LevelFile& level) {
    for (const CocoFieldCfg& drawn : level.cocoFields) {
        Field& field = cocofieldVectorDic.emplace_back();
        for (const CocoCellCfg& part : drawn.cells) {
            // Cells and petals run in parallel: CreateCocoField uses a cell's index to find its
            // petal count.
            field.cells.push_back(part.cell);
            field.petals.push_back(part.petals);
        }
    }
}

void CocoFields::CreateCocoField(Cell cell) {
    const Field* field = FieldAt(cell);
    if (!field) return;
    const Ref<SingleCocoManager> view = PlaceCell(cell, field->cells, field->petals[IndexOf(field->cells, cell)]);
    // A cell created after ShowFlowers has run would otherwise stay folded.
    if (flowersShown_) view->Unfold(0);
}

void CocoFields::ShowFlowers() {
    flowersShown_ = true;
    float delay = 0;
    for (const Field& field : cocofieldVectorDic) {
        for (Cell cell : field.cells) {
            // The delay grows only for cells that have a view, so the flowers start at 0.02 s,
            // 0.04 s and so on without gaps.
            if (const auto view = SingleCocoManager::At(cell)) view->Unfold(delay += kUnfoldInterval);
        }
    }
}

void CocoFields::CheckCocoFieldClean(Cell cell) {
    const Ref<SingleCocoManager> view = SingleCocoManager::At(cell);
    if (!view) return;
    LevelSounds::PlayAudio(M_AudioName::FlowerField_Hit);
    Field* field = FieldAt(cell);
    // A flower that belongs to no field in this list is left to the grown fields, which handle the
    // strike themselves.
    if (!field) return owner().grownFields.Strike(cell);
    if (view->DisappearOnePetal()) return Open(*field, cell);

    for (Cell other : field->cells) {
        const auto onlooker = SingleCocoManager::At(other);
        if (onlooker && other.x != cell.x && other.y != cell.y) onlooker->Shiver();
    }
}

void CocoFields::CheckAllCocoFieldClean(Cell cell) {
    if (!SingleCocoManager::At(cell)) return;
    LevelSounds::PlayAudio(M_AudioName::FlowerField_Hit);
    if (Field* field = FieldAt(cell)) Open(*field, cell);
}

Ref<SingleCocoManager> CocoFields::PlaceCell(Cell cell, const std::vector<Cell>& field, int petals) {
    const Ref<SingleCocoManager> view = owner().builder.Place(cellTemplate_, cell)->Get<SingleCocoManager>();
    view->ImageSetting(field, cell);
    view->InitFlower(petals);
    owner().FloorPool[cell]->setState_Upper(M_SquareState::CocoField);
    return view;
}

// Frees the cell on the board at once, while the view lives on briefly to finish its own
// animation. The view is fetched first, because At finds it through the board's piece. A cell
// without a view is left untouched.
void CocoFields::RemoveCell(Cell cell) {
    const Ref<SingleCocoManager> view = SingleCocoManager::At(cell);
    if (!view) return;
    view->Vanish();
    owner().SetItemPoolNull(cell);

    owner().FloorPool[cell]->setState_Upper(M_SquareState::Normal);
}

void CocoFields::Burst(Cell struck, std::vector<Cell> cells, float interval) {
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::fx_chocolate_bomb, WorldPosition(struck)), kBurstSeconds);
    LevelSounds::PlayAudio(M_AudioName::FlowerField_Collect);
    StartRoutine(WaitForCollectCocoFlower(std::move(cells), interval));
}

// The pointer leads into the vector and holds only while no field is added, which happens in Load.
// An opened field has no cells and is not found again.
CocoFields::Field* CocoFields::FieldAt(Cell cell) {
    for (Field& field : cocofieldVectorDic) {
        if (Contains(field.cells, cell)) return &field;
    }
    return nullptr;
}

void CocoFields::Open(Field& field, Cell struck) {
    for (Cell cell : field.cells) RemoveCell(cell);
    // The cells are moved out only after the loop above has used them. Emptying the list is what
    // marks the field as opened.
    Burst(struck, std::exchange(field.cells, {}), kReleaseInterval);
}

// The cells are taken by value so that they live in the routine's own frame across each wait; a
// reference could outlast the caller's list.
Routine CocoFields::WaitForCollectCocoFlower(std::vector<Cell> cells, float interval) {
    for (Cell cell : cells) {
        LevelSounds::PlayAudio(M_AudioName::Clean, "cleanindex", 1);
        // The goal is looked up anew for each cell. Without one no flower flies, but the sound and
        // the pause still run. At 0.05 s apart, the fourth cell follows 0.15 s after the first.
        if (flight::SlotOf(Collections::CocoFlower) > 0) owner().effects().blockerFlights.CocoFlowerCollect(cell);
        co_await Seconds(interval);
    }
}

}  // namespace quintaro
