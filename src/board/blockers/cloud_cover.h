#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

struct LevelFile;
class M_GamePlay;
class PendItemManager;

/// Clouds hang over the hidden part of a board until the sun, which lies under four frozen cells, is freed.
class CloudCover : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    /// `corner` is the lower-left cell of the sun's two-by-two block.
    void CreateSun(Cell corner);

    /// Lets the sun out if its cells have thawed.
    void CheckSun();
    /// Sends every cloud away.
    void StartPending();
    /// `area` grown to hold the whole puffs of the clouds whose middles lie in it, in the board's space.
    Rect Covering(Rect area) const;

    /// Set while revealed cells are being filled; the match check waits for it.
    bool isPendingSpace = false;

private:
    Template sunTemplate_{"LevelRes/Board/PendItem_Sun"};
    Template cloudTemplate_{"LevelRes/Board/PendItem_Cloud"};
    Ref<PendItemManager> PendingItemInLevel;
    std::vector<Ref<PendItemManager>> m_CloudObjs;
};

}  // namespace quintaro
