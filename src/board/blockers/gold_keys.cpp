/*
 * Keeps the list of buried bears: adds each one as it is placed, tells which cells they cover, and
 * drops those that break free.
 */
#include "board/blockers/gold_keys.h"

#include "board/blockers/cloud_cover.h"
#include "board/blockers/gold_key_view.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "engine/engine.h"

namespace quintaro {

void GoldKeys::CreateGoldKeys(bool isSmall, Vec2 centre, float degrees) {
    const Ref<GoldKeyManager> key = Instantiate(m_GoldKey, object())->Get<GoldKeyManager>();
    key->setKeyPosition(isSmall, centre, degrees);
    keys_.push_back(key);
}

bool GoldKeys::HasKey(Cell cell) const {
    return std::ranges::any_of(keys_, [&](Ref<GoldKeyManager> key) { return key && Contains(key->cells(), cell); });
}

void GoldKeys::tryCollectGoldKeys() {
    // CheckFree also starts the leap, so a key leaves the list in the same call that sends it off.
    std::erase_if(keys_, [](Ref<GoldKeyManager> key) { return key->CheckFree(); });
    owner().cloudCover.CheckSun();
}

}  // namespace quintaro
