#pragma once

#include <vector>

#include "board/engine/clear_types.h"
#include "core/save/boosters.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class M_GamePlay;
class ToolAnimation;

/// What an armed booster does on the board: it takes its target, and strikes when its animation says so.
class BoardBoosters : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// A touch-up on a piece, a blocker or a gum chain. True when the armed booster takes it as its target.
    bool ClickUp(Ref<Object> tapped);
    /// Whether the armed booster would take this piece.
    bool Accepts(Ref<ItemManager> piece) const;
    /// The strike of the armed booster; its button then pays for it.
    void LaunchTool();
    /// One of the exchange's hands has arrived, or with `isQuit` the exchange is put back; its caller then lets the
    /// board play on.
    void stopEchangeHand(bool isQuit);

    /// The booster armed last.
    M_Tool_Type m_tool_Type = M_Tool_Type::None;
    /// The piece that was tapped, absent for a gum chain, and its cell.
    Ref<ItemManager> m_toolTarget;
    Cell m_toolTargetPos;
    /// The cells that the strike clears.
    CellList m_toolDestryItem;
    Ref<ToolAnimation> m_Tool_Anim;

private:
    void StartAnimation(Vec3 target);
    void PickForExchange(Vec3 position);
    void ListBroomCells();
    void ListCapCells();

    std::vector<Ref<ItemManager>> m_ExchangeItems;
    std::vector<Vec3> m_ExchangePoses;
    Ref<ToolAnimation> m_FirtFingerAnim;
    bool isFirstHand = true;
};

}  // namespace quintaro
