/*
 * Turns pieces into puddings at the end of a turn and collects puddings that stand in line. A swap
 * sets a flag, and RunEndOfTurn uses it up by firing the machines; when none fires it looks for
 * lines instead, so one call does not do both. The machines read the shared board by their cell,
 * while the turn's wait and state belong to the owner.
 */
#include "board/blockers/puddings.h"

#include "board/blockers/layer_hits.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_kinds.h"
#include "board/effects/goal_flights.h"
#include "board/model/board_builder.h"
#include "board/model/board_templates.h"

namespace quintaro {

namespace {

constexpr float kStepSeconds = 0.7f;
constexpr float kTossHeight = 300;
constexpr float kTossSeconds = 0.15f;
constexpr int kLineLength = 3;

bool HoldsPudding(Cell cell) {
    const Ref<ItemManager> piece = TheBoard().CheckGetItem(cell);
    return piece && piece->ItemType == M_ItemType::Pudding;
}

int PuddingsBeyond(Cell cell, Forward way) {
    int count = 0;
    while (HoldsPudding(Towards(cell, way, count + 1))) ++count;
    return count;
}

// The cell itself is the + 1: in a row of three the middle one has 1 + 1 + 1 = 3 and an end one 0
// + 2 + 1 = 3, so the whole line passes.
bool IsInLine(Cell cell) {
    using enum Forward;
    return HoldsPudding(cell) && (PuddingsBeyond(cell, Left) + PuddingsBeyond(cell, Right) + 1 >= kLineLength ||
                                  PuddingsBeyond(cell, Down) + PuddingsBeyond(cell, Up) + 1 >= kLineLength);
}

/// Collects the puddings that stand three or more in a line; a locked one loses a level of its lock instead.
bool checkMatchForPudding() {
    CellList lines;
    // The list is complete before any pudding is touched, because collecting the first of three
    // could leave the other two counting only 2.
    std::ranges::copy_if(kCellsByRow, std::back_inserter(lines), IsInLine);
    for (const Cell cell : lines) {
        if (!TheEffects().layerHits.tryCleanLock(cell)) TheEffects().flights.CollectPudding(cell);
    }
    return !lines.empty();
}

void TossAway(Ref<ItemManager> piece) {
    const Ref<Object> object = piece->object();
    piece->SetItemLayer(kPieceOrder + 1);
    tween::MoveY(object, object->position().y + kTossHeight, kTossSeconds).OnComplete(piece, [piece, object] {
        PoolMaster::SpawnItem(PopEffectOf(piece->m_Color), object->position());
        Destroy(object);
    });
}

}  // namespace

REGISTER_COMPONENT(PuddingMechineManager);

void PuddingMechineManager::Update() {
    const Ref<SquareManager> square = TheBoard().FloorPool[cell];
    // Only a normal floor is overwritten, so another state stays until it is gone, and the
    // machine's state comes back on the next update.
    if (square && square->SquareState_Down == M_SquareState::Normal)
        square->SquareState_Down = M_SquareState::Pudding_Mechine;
}

bool PuddingMechineManager::CanGeneratePudding() const {
    const Ref<ItemManager> piece = TheBoard().ItemPool[cell];
    return piece && piece->ItemType == M_ItemType::Normal && !piece->isIcing &&
           TheBoard().FloorPool[cell]->SquareState_Down != M_SquareState::Cookie1;
}

void PuddingMechineManager::PlayGeneratePuddingAnim() {
    const Ref<ItemManager> piece = TheBoard().ItemPool[cell];
    // The old piece is fetched and sent off before Place puts the pudding in the same cell.
    piece->DropKill();
    TossAway(piece);
    PoolMaster::SpawnItem(PoolType::fx_green_bomb, object()->position());
    LevelSounds::PlayAudio(M_AudioName::Item_mushroom_creat);
    TheBoard().builder.Place(Templates().m_Blocks.pudding, cell)->Get<StoneManager>()->PlayThenLoop("CF", "XH");
}

void Puddings::AddMachine(Ref<Object> square, Cell cell) {
    if (square->GetInChildren<PuddingMechineManager>()) return;
    tmpPuddingMechines.push_back(
        Instantiate(Templates().m_SpecialItems.puddingMachine, square)->Get<PuddingMechineManager>());
    tmpPuddingMechines.back()->cell = cell;
}

bool Puddings::RunEndOfTurn() {
    // The flag is cleared even when no machine can fire. New puddings get 0.7 s to appear, and
    // lines are then looked for on a later call.
    if (std::exchange(canChangePuddingAfterSwapItem, false) && FireMachines()) {
        owner().waitTime = kStepSeconds;
        return true;
    }
    // Without a machine on the list, lines of puddings are not looked for at all.
    if (tmpPuddingMechines.empty() || !checkMatchForPudding()) return false;
    owner().Change2WaitToCreateNew();
    return true;
}

bool Puddings::FireMachines() {
    bool hasFired = false;
    for (const Ref<PuddingMechineManager> machine : tmpPuddingMechines) {
        if (!machine || !machine->CanGeneratePudding()) continue;
        machine->PlayGeneratePuddingAnim();
        hasFired = true;
    }
    return hasFired;
}

}  // namespace quintaro
