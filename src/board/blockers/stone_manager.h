#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/effects/pool_type.h"
#include "core/levels/board_codes.h"
#include "core/levels/board_shape.h"
#include "engine/base/grid.h"
#include "engine/fwd.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;

/// The view of a blocker piece, next to its `ItemManager`: its look, the hits it has left, and what the events of its
/// clips set off. Whether a hit counts is decided by `Strikes`.
class StoneManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnDestroy() override;

    /// Sets the view up for a cell code. May be called straight after the piece is copied.
    void SetStone(M_SquareState code);
    /// Takes one hit: loses a level, opens, arms itself or bursts, as its kind does.
    void ClearBlock();
    /// Plays `clip` once and `loop` from then on; answers the entry of the first.
    Ref<TrackEntry> PlayThenLoop(std::string_view clip, std::string_view loop);

    // Pearl shells and gem boxes.
    /// A shell that was hit in the turn now ending stays open through the next.
    void ClosePearlShell();
    void ChangeGemBoxState();
    bool GetGemBoxState() const { return !gemBoxIsClose; }

    // What armed blockers do at the end of the turn (stone_clips.cpp). The events of the clips do the rest.
    void IceCreamBlast();
    void ChemicalBottleBlast();
    void BearEggs(float waitTime);
    void Land();
    /// A gift box hands out a piece.
    void SantaGiftPCing();
    void ChangeLampState();
    /// A new jelly oozes in from its neighbour, going `way`, and swallows `replaced`.
    void SetJellyAnim(Forward way, Ref<Object> replaced);
    void YellowFlowerBlast();
    Ref<Skeleton> YellowFlowerShrink();

    // Doughnuts (doughnut_view.cpp).
    void SetDoughnutColor(M_ItemColor colour, bool chdAnim);
    /// Sends a trail of the doughnut's colour from each of `cells`; the glaze appears when the last has arrived.
    void SetDoughnutAnim(const std::vector<Cell>& cells);

    // Flowers of a string (flower_view.cpp).
    void SetFlowerStateAnim(M_SquareState state, bool changeAnim);
    void SetFlowerPengAnim();
    void SetFlowerXSAnim();
    void SetFlowerCollectionAnim();

    /// Absent on blocks, books and stones, which are plain pictures.
    Ref<Skeleton> m_animation;
    int SpriteIndex = 2;  ///< Hits that a block has left, less one.
    int BookPower = 0;    ///< The same for a book.
    bool isShellOpen = false;
    bool isShellOpenStep = true;
    /// The pearl or gem has been taken.
    bool isPrizeTaken = false;
    bool gemBoxIsClose = true;
    bool isLampOn = false;
    /// `Color_Doughnut` while it is plain.
    M_ItemColor doughnutColor = M_ItemColor::Color_Doughnut;
    /// The clearing pass in which a special piece or booster last hit this doughnut.
    int m_doughnut_preproc_mark = -1;
    /// Where a hen that is taking off will fly, if it has found a place.
    std::optional<Cell> EggBearPos;

private:
    Vec3 position() const { return object()->position(); }
    bool IsUnderRocket() const;
    void ShowLevel(int index);
    void Burst(PoolType effect);
    void HitBlock();
    void HitBook();
    void HitShell();
    void HitDeriveBox();
    void GiveUpPrize(std::string_view clip, const char* sound);
    /// Not run by the box itself, whose routines would end while it is hidden before its entrance.
    static Routine DeriveLoop(Ref<StoneManager> box);

    void state_Event(const std::string& event);
    void state_End(const std::string& clip);
    void ReleaseProduct();
    void FlyDoughnutTrail(Cell from, int index);
    void _DoughnutAnimCount();
    void ShowGlazeSplash();

    Ref<ItemManager> m_itemManager;
    /// The pictures of a block or book by the hits it has left.
    std::vector<Picture> m_sprites;
    Ref<Object> JellyDestroyObject;
    bool isDerived = false;
    int64_t lastHitFrame_ = -1;
    /// Doughnut trails still to arrive.
    int posListCount = 0;
};

}  // namespace quintaro
