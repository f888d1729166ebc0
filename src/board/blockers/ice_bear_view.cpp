/*
 * Shows one bear and tracks which of its cells still have ice. Breaking a cell redraws the ice
 * edges seen on the broken cells; breaking the last one unblocks the whole footprint and sends the
 * bear to its goal, or shrinks it away if no goal collects it. Broken cells stay in `currentIces`
 * with an empty `piece`, because both the redrawing and the unblocking need them.
 */
#include "board/blockers/ice_bear_view.h"

#include "board/blockers/directions.h"
#include "board/blockers/patch_outline.h"
#include "board/blockers/rescue_flight.h"
#include "board/effects/flight.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/effects/pool_master.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(IceBearManager);

namespace {
constexpr float kBreakSeconds = 1;
constexpr float kVanishSeconds = 0.3f;
}  // namespace

void IceBearManager::Bind(Binder& bind) {
    bind.Field("bearAnimation", bearAnimation);
    bind.Field("sidesObj", sidesObj);
    bind.Field("edge", edge_);
    bind.Field("corner", corner_);
}

void IceBearManager::InitIceBear(M_ItemType kind, std::vector<Ice> ices) {
    currentIces = std::move(ices);
    // The cells fill a rectangle, so the least and the greatest are opposite corners and their
    // midpoint is its centre: (2, 3) and (3, 5) give (2.5, 4). The list must not be empty.
    const auto [first, last] = std::ranges::minmax(currentIces, {}, &Ice::cell);
    object()->SetLocalPosition((IndexToPixel(first.cell) + IndexToPixel(last.cell)) / 2.0f);
    if (kind == M_ItemType::Small_Row_IceBear) bearAnimation->object()->SetAngle(90);
    animHead = kind == M_ItemType::Big_Col_IceBear ? "D_" : "X_";
    bearAnimation->Play(animHead + "XH", true);
}

bool IceBearManager::IsIce(Cell cell) const {
    return std::ranges::any_of(currentIces, [cell](const Ice& ice) { return ice.cell == cell && ice.piece; });
}

bool IceBearManager::CleanIce(Cell cell) {
    if (!IsIce(cell)) return false;
    // IsIce has shown that the cell is in the list, so the search cannot fail. Clearing `piece` is
    // what marks the cell as broken, and has to come before UpdateSprite.
    const Ref<Object> broken =
        std::exchange(std::ranges::find(currentIces, cell, &Ice::cell)->piece, nullptr)->object();
    PoolMaster::DespawnAfter(PoolMaster::SpawnItem(PoolType::IceBlockBreak, broken->position()), kBreakSeconds);
    Destroy(broken);

    UpdateSprite();
    if (std::ranges::any_of(currentIces, [](const Ice& ice) { return static_cast<bool>(ice.piece); })) return false;
    Free();
    return true;
}

// Builds the remnants anew each time, because breaking one cell also changes what its broken
// neighbours show.
void IceBearManager::UpdateSprite() {
    for (Ref<Object> remnant : sidesObj->children()) Destroy(remnant);
    for (const auto& [cell, piece] : currentIces) {
        if (piece) continue;
        for (Cell near : Neighbours(cell)) {
            // The edge picture lies along the upper side, so its turn is counted from up; ice to
            // the right of a broken cell puts an edge on its right side.
            if (IsIce(near)) AddRemnant(edge_, cell, AngleFromUp(ToVec2(near - cell)));
        }
        for (Cell corner : kCorners) {
            // A corner shows only where ice touches the cell by its tip. For the broken cell (0,
            // 0) and ice on (1, 1), that means neither (1, 0) nor (0, 1) has ice; otherwise an
            // edge is drawn there already.
            if (IsIce(cell + corner) && !IsIce(cell + Cell{corner.x, 0}) && !IsIce(cell + Cell{0, corner.y})) {
                AddRemnant(corner_, cell, AngleOf(ToVec2(corner)) - AngleOf(ToVec2(kCorners.front())));
            }
        }
    }
}

void IceBearManager::AddRemnant(Picture picture, Cell cell, float degrees) {
    const Ref<Object> remnant = CreateObject("Remnant", sidesObj);
    // Remnants are placed relative to the bear's centre, not to the board.
    remnant->SetLocalPosition(IndexToPixel(cell) - Vec2(object()->localPosition()));
    remnant->SetAngle(degrees);
    remnant->Add<Sprite>()->picture = picture;
}

void IceBearManager::Free() {
    // Until now even the cells broken earlier were blocked; they all open together.
    for (const Ice& ice : currentIces) M_GamePlay::Instance->FloorPool[ice.cell]->cleanBlock();

    const int slot = flight::SlotOf(Collections::Big_Col_IceBear);
    if (slot == 0) {
        tween::Scale(object(), 0.0f, kVanishSeconds).SetEase(Ease::InBack);
        return DestroyAfter(object(), kVanishSeconds);
    }
    LevelSounds::PlayAudio(M_AudioName::Item_cookieGhost_collect);
    // A bear that lay on its side is to get up during its leap.
    object()->SetAngle(bearAnimation->object()->angle());
    // The angle has moved to the whole object, so the bear looks the same as before when the leap
    // begins.
    bearAnimation->object()->SetAngle(0);
    rescue::LeapToGoal(object(), bearAnimation, animHead, slot);
}

}  // namespace quintaro
