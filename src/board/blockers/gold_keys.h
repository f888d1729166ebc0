#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class GoldKeyManager;
class M_GamePlay;

/// Gold keys: bears that lie under frozen floors, each holding a key, and jump out once all their cells have thawed.
class GoldKeys : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// `centre` is in cells and lies between two of them. A key turned by 0 or 180 degrees stands upright.
    void CreateGoldKeys(bool isSmall, Vec2 centre, float degrees);

    /// Frees every key, and the sun, that has no frozen cell left. To be called whenever a floor has thawed.
    void tryCollectGoldKeys();
    /// Whether a key that is still buried lies under the cell.
    bool HasKey(Cell cell) const;

private:
    Template m_GoldKey{"LevelRes/Board/GoldKey"};
    /// The keys that are still buried.
    std::vector<Ref<GoldKeyManager>> keys_;
};

}  // namespace quintaro
