/*
 * Creates the ice bears and passes each strike to the bear whose ice stands on the struck cell.
 * Every cell's ice is also a piece on the board, so a strike has to clear both the item pool and
 * the bear's own record. A freed bear leaves the list at once, while its view plays on by itself.
 */
#include "board/blockers/ice_bears.h"

#include "board/blockers/ice_bear_view.h"
#include "board/engine/game_play.h"
#include "board/model/board_builder.h"
#include "board/model/piece.h"
#include "core/sound/level_sounds.h"
#include "core/tasks/task_manager.h"
#include "engine/engine.h"

namespace quintaro {

void IceBears::CreateIceBear(Cell anchor, M_ItemType kind) {
    // The cast relies on the bear kinds having the same numbers in both enums.
    const auto code = As<M_SquareState>(kind);
    owner().builder.OccupyFootprint(code, anchor);

    std::vector<IceBearManager::Ice> ices;
    for (Cell cell : Footprint(code, anchor)) ices.push_back({cell, owner().builder.Place(iceTemplate_, cell)});
    const Ref<IceBearManager> bear = Instantiate(bearTemplate_, object())->Get<IceBearManager>();
    bear->InitIceBear(kind, std::move(ices));
    m_IceBear.push_back(bear);
}

void IceBears::CheckIceBearClean(Cell cell) {
    const auto found = std::ranges::find_if(m_IceBear, [cell](Ref<IceBearManager> bear) { return bear->IsIce(cell); });
    if (found == m_IceBear.end()) return;
    // Emptied before CleanIce destroys the piece, so that the pool does not keep a destroyed one.
    owner().SetItemPoolNull(cell);
    LevelSounds::PlayAudio(M_AudioName::Item_cookieGhost_clean);
    if (!(*found)->CleanIce(cell)) return;
    m_IceBear.erase(found);
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_IceBear);
}

bool IceBears::IceBear_IsIce(Cell cell) const {
    return std::ranges::any_of(m_IceBear, [cell](Ref<IceBearManager> bear) { return bear->IsIce(cell); });
}

}  // namespace quintaro
