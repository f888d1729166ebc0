/*
 * Places one buried bear, works out which cells it lies under, and sends it off when they have
 * thawed. setKeyPosition has to come first, since it fills the cell list that CheckFree tests and
 * picks the clip prefix that the leap uses.
 */
#include "board/blockers/gold_key_view.h"

#include "board/blockers/rescue_flight.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/square.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {

REGISTER_COMPONENT(GoldKeyManager);

namespace {

constexpr float kGraceAfterLanding = 0.5f;

/// Big and small keys share one slot.
int KeySlot() {
    const auto& goals = LevelManager::Instance->m_Collections;
    // Slots count from 1, the goals from 0. Slot 1 is the fallback and is not tested.
    for (int slot : {2, 3}) {
        if (IsAnyOf(goals[slot - 1], Collections::Key_B, Collections::Key_S)) return slot;
    }
    return 1;
}

}  // namespace

void GoldKeyManager::Bind(Binder& bind) {
    bind.Field("m_BearAnimation", m_BearAnimation);
    bind.Field("bigMark", bigMark_);
    bind.Field("smallMark", smallMark_);
}

void GoldKeyManager::OnDestroy() {
    if (M_GamePlay::Instance) M_GamePlay::Instance->gameoverWaitTime = kGraceAfterLanding;
}

void GoldKeyManager::setKeyPosition(bool isSmall, Vec2 centre, float degrees) {
    object()->SetLocalPosition(IndexToPixel(centre));
    object()->SetAngle(degrees);
    Anim_Head = isSmall ? "X_" : "D_";
    m_BearAnimation->Play(Anim_Head + "XH", true);
    const Ref<Object> mark = isSmall ? smallMark_ : bigMark_;
    mark->SetActive(true);
    // Turned back by the same angle, so the emblem stays upright on a turned frame.
    mark->Child("Emblem")->SetAngle(-degrees);

    // A quarter turn swaps width and height. A big key upright at centre (3.5, 4) starts at (3.5 -
    // 0.5, 4 - 1) = (3, 3) and covers two columns and three rows from there.
    Cell size = isSmall ? Cell{1, 2} : Cell{2, 3};
    if (RoundToInt(degrees) % 180 != 0) std::swap(size.x, size.y);
    m_checkPositions = CellsOfRectangle(NearestCell(centre - (ToVec2(size) - 1.0f) / 2.0f), size.x, size.y);
}

bool GoldKeyManager::CheckFree() {
    const auto frozen = [](Cell cell) { return M_GamePlay::Instance->FloorPool[cell]->isFrozen; };
    if (isCollected || std::ranges::any_of(m_checkPositions, frozen)) return false;
    // Set before the leap, so a later call cannot start it again.
    isCollected = true;
    Destroy(bigMark_);
    Destroy(smallMark_);
    rescue::LeapToGoal(object(), m_BearAnimation, Anim_Head, KeySlot());
    LevelSounds::PlayAudio(M_AudioName::SpecialItemDrop_Start);
    return true;
}

}  // namespace quintaro
