#pragma once

#include <vector>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class PendItemManager;
struct LevelFile;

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

private:
    Ref<PendItemManager> PendingItemInLevel;
    std::vector<Ref<PendItemManager>> m_CloudObjs;
};

}  // namespace quintaro
