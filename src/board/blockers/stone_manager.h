#pragma once

#include <string_view>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
enum class M_ItemColor;
enum class M_SquareState;

/// The view of a blocker piece, next to its `ItemManager`: its look, the hits it has left, and what
/// the events of its clips set off. Whether a hit counts is decided by `Strikes`.
class StoneManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;

    /// Sets the view up for a cell code. May be called straight after the piece is copied.
    void SetStone(M_SquareState code);
    /// Takes one hit: loses a level, opens, arms itself or bursts, as its kind does.
    void ClearBlock();

    void SetDoughnutColor(M_ItemColor colour, bool chdAnim);
    void SetFlowerStateAnim(M_SquareState state, bool changeAnim);
    bool GetGemBoxState() const { return !gemBoxIsClose; }
    /// A gift box hands out a piece; its clip's event calls `PositiveCreate_SantaGift`.
    void SantaGiftPCing();
    void YellowFlowerBlast();
    Ref<Skeleton> YellowFlowerShrink();

    Ref<Skeleton> m_animation;
    int SpriteIndex = 2;  ///< Hits that a block has left, less one.
    int BookPower = 0;    ///< The same for a book.
    bool isShellOpen = false;
    bool gemBoxIsClose = true;
    bool isLampOn = false;
    M_ItemColor doughnutColor;
};

}  // namespace quintaro
