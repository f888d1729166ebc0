#pragma once

#include <vector>

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

class GopherCandyManager;
struct LevelFile;
class M_GamePlay;

/// Gopher holes. After every move some of them show a gopher, which gets ready to run and then hides; a strike on a
/// hole whose gopher shows catches it.
class Gophers : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    /// Makes the hole of a cell, unless it stands already.
    void CreateGopher(M_ItemType kind, Cell cell);
    /// The same, but leaves a hole that the level file lists to be made with the pre-placed pieces.
    void CreateGopherToAdd(M_ItemType kind, Cell cell);

    /// A strike on a hole.
    void GopherCheck(Cell cell);

    void OnSwap() { IsGopherChange = true; }
    /// Advances the gophers by one move. Never ends the pass.
    bool RunEndOfTurn();

private:
    struct GopherCandyInfo {
        GopherHoleCfg hole;
        /// None while the hole is hidden.
        Ref<GopherCandyManager> m_Manager;

        /// The gopher that a hidden hole starts with counts as shown, and cannot change.
        bool IsShown() const;
        bool CanChange() const;
    };

    GopherCandyInfo* Listed(Cell cell);
    void GopherCandyAnimationRefresh();
    void GopherCandyRefresh(int shown, int fixed);
    int GetNeedGopherQantity(int shown) const;

    Template holeTemplate_{"LevelRes/Board/GopherHole"};
    std::vector<GopherCandyInfo> GopherCandy;
    /// Moves since the last draw.
    int ApearCount = 0;
    bool IsGopherChange = false;
    /// The last gopher has been caught, so the next step draws new ones at once.
    bool IsRefreshAllGopher = false;
    bool IsPlayGopherAudio = false;
};

}  // namespace quintaro
