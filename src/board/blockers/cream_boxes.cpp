/*
 * Lets the boxes gathered in `ActiveChemicalBottle` each replace one ordinary piece with a book
 * when the turn ends. `RunEndOfTurn` empties that list, schedules the blasts and sets the board's
 * wait. `ChemicalBottleBlast` reserves a random target in `m_bookOcupation` and starts
 * `ThrowBook`, which flies a temporary book there before the lasting one is placed.
 */
#include "board/blockers/cream_boxes.h"

#include "board/blockers/stone_manager.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"
#include "board/effects/effect_kinds.h"
#include "board/model/board_builder.h"
#include "board/model/board_templates.h"
#include "core/util/chance.h"

namespace quintaro {

namespace {

// Exceeds the longest flight, 1.2 seconds, by 0.3.
constexpr float kStepSeconds = 1.5f;
constexpr int kThrownOrder = 200;

void ShowImpact(Cell cell) {
    PoolMaster::SpawnItem(PoolType::fx_tangguo_luodi, WorldPosition(cell));
    if (const Ref<ItemManager> piece = TheBoard().ItemPool[cell])
        PoolMaster::SpawnItem(PopEffectOf(piece->m_Color), WorldPosition(cell));
}

Routine ThrowBook(Vec3 start, Cell cell, float seconds) {
    M_GamePlay& board = TheBoard();
    const Ref<Object> thrown = Instantiate(Templates().m_Blocks.book, start, board.object());
    thrown->Get<StoneManager>()->SetStone(TheLevel().DropID_BOOK);
    thrown->Get<ItemManager>()->SetItemLayer(kThrownOrder);
    thrown->SetScale(0.5f);
    tween::Scale(thrown, 1.0f, seconds).SetEase(curves::Curve_Chemical_Fly_Scale);
    tween::Rotate(thrown, RandomSide() * Random::Looks().Range(25.0f, 40.0f), seconds)
        .SetEase(curves::Curve_Chemical_Fly_Rotate);
    const Vec3 end = WorldPosition(cell);
    // The peak comes early: flying from x = 0 to x = 400, it is at x = 100, 240 above the start.
    const Vec3 apex(Lerp(start.x, end.x, 0.25f), start.y + 240, start.z);
    tween::MoveAlong(thrown, {start, apex, end}, seconds).SetEase(curves::Curve_Chemical_Fly_Move);
    // The impact shows at three quarters of the flight, while the old piece is still in
    // `ItemPool`, because its colour picks the pop effect.
    co_await Seconds(0.75f * seconds);
    ShowImpact(cell);
    co_await Seconds(0.25f * seconds);

    // The flying book is only for show. The piece in the cell is looked up again, as it may have
    // gone during the flight.
    Destroy(thrown);
    if (const Ref<ItemManager> replaced = board.ItemPool[cell]) Destroy(replaced->object());
    const Ref<ItemManager> book = board.builder.Place(Templates().m_Blocks.book, cell);
    book->Get<StoneManager>()->SetStone(TheLevel().DropID_BOOK);
    book->Punch();
}

}  // namespace

bool CreamBoxes::RunEndOfTurn() {
    if (ActiveChemicalBottle.empty()) return false;
    m_bookOcupation.clear();
    // The list is emptied before the blasts run, so a box added from now on waits for the next
    // call. Boxes that are gone by now are skipped.
    for (const Ref<StoneManager> box : std::exchange(ActiveChemicalBottle, {})) {
        if (box) delayCallFrames(box, 0, [box] { box->ChemicalBottleBlast(); });
    }
    owner().waitTime = kStepSeconds;
    return true;
}

void CreamBoxes::ChemicalBottleBlast(Ref<StoneManager> box) {
    CellList free;
    for (const Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        const SquareManager& square = *owner().FloorPool[cell];
        // A book in flight does not change `ItemPool` until it lands, so only the reservation
        // keeps two boxes from choosing the same cell.
        if (!piece || piece->ItemType != M_ItemType::Normal || Contains(m_bookOcupation, cell)) continue;
        if (square.SquareState == M_SquareState::Normal && !square.IsInLock()) free.push_back(cell);
    }
    if (free.empty()) return;
    const Cell target = Common_Expand::randGet(free);
    m_bookOcupation.push_back(target);

    const Vec3 position = box->object()->position();
    LevelSounds::PlayAudio(M_AudioName::Item_CandyBox_Open);
    PoolMaster::SpawnItem(PoolType::fx_tangguo_dakai, position);
    // A distance of 1300 takes 1.2 seconds and 975 takes 0.9; shorter and longer throws are held
    // at those limits.
    const float seconds =
        std::clamp(glm::distance(Vec2(position), Vec2(WorldPosition(target))) / 1300 * 1.2f, 0.9f, 1.2f);
    StartRoutine(ThrowBook(box->m_animation->BonePosition("baodian"), target, seconds));
}

}  // namespace quintaro
