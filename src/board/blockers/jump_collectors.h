#pragma once

#include <optional>
#include <vector>

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class JumpTL;
struct LevelFile;
class M_GamePlay;

/// Jump collectors fill up from the removed pieces of their kind. The player taps a full one, then a cell: it jumps
/// there, clears the three-by-three area around it and starts to count again.
class JumpCollectors : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void Load(const LevelFile& level);
    void CreateAt(Cell cell);

    /// Feeds the collectors of the piece's colour with a piece that was removed or collected.
    void HandleCreateAndCollectItemOrRemoveItem(const ItemManager& piece, int count);
    /// The same for pieces that never stood on the board; their spark sets off from the world position `origin`.
    void Feed(M_ItemColor colour, int count, Vec3 origin);
    /// A tap on a collector that is ready: arms it, or disarms it again.
    void HandleClickCollector(Ref<JumpTL> collector);
    /// A tap on a cell or a piece; ignored unless a collector is waiting for its target.
    void HandleClickItem(Ref<Object> tapped);
    /// The cells that the running blast clears; the match finder makes one group of them.
    const std::vector<Cell>& GetCurTargetPosList() const { return JumpTLTargetPosList; }
    /// Moves a collector that has jumped onto its new cell; to be called at the start of every refill.
    void HandleCreateNewItems();

    /// The cell of a collector that is full and may be tapped, if there is one.
    std::optional<Cell> ReadyCollector() const;
    /// Whether the cell may be chosen as a target: one blast would free it.
    bool CanMoveToAfterExplode(Cell cell) const;

private:
    Routine Arm();
    Routine Disarm();
    void ExplodeToTargetImp();
    void HighlightAllTargetPos();
    void ResetHighlightAllTargetPos();

    Template collectorTemplate_{"item/jump_tl"};
    std::vector<JumpTLCfg> JumpTLCfgs;
    std::vector<Ref<JumpTL>> JumpTLs;
    /// The collector that is armed or jumping, and where to once that is chosen.
    Ref<JumpTL> CurrentActive;
    Cell CurrentTargetPos;
    /// Empty but between the blast and the refill that follows it.
    std::vector<Cell> JumpTLTargetPosList;
    /// What is shown above the dark mask while a target is being chosen.
    std::vector<Ref<Object>> lifted_;
};

}  // namespace quintaro
