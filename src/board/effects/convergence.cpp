/*
 * Pulls matched pieces together at one cell and turns one of them into the special piece.
 * `convergeTo` is called per piece: ordinary ones swing in and are destroyed on arrival, while the
 * new item continues in `Converge`. That routine swaps the object if needed, raises it, and then
 * either drops it into the gap below or lets it bob and land. The board's explosion count stays
 * raised until the special is on its way down or has finished rising, so each path through
 * `Converge` must release it once.
 */
#include "board/effects/convergence.h"

#include <algorithm>

#include "board/blockers/layer_hits.h"
#include "board/effects/board_access.h"
#include "board/effects/effect_curves.h"
#include "board/effects/effect_kinds.h"
#include "board/effects/settling.h"
#include "board/engine/fall_paths.h"
#include "board/engine/special_maker.h"

namespace quintaro {

namespace {

constexpr float kGatherSeconds = 0.18f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kBobSeconds = 0.15f;
constexpr float kSinkSeconds = 0.12f;
constexpr float kLift = 60;
constexpr float kTiltPerUnit = 55.0f / 320;
constexpr float kFrontDepth = -100;

/// Swings the piece up towards `target`, tilted into the way it travels.
void Gather(Ref<Object> piece, Cell target) {
    const Curve& ease = curves::Curve_Converge_Normal_Move;
    const Vec2 to = IndexToPixel(target);
    // The tilt grows with the sideways distance: a piece 160 to the left of the target leans by
    // 27.5 degrees, and the clamp takes over beyond about 523.
    const float tilt = std::clamp((to.x - piece->localPosition().x) * kTiltPerUnit, -90.0f, 90.0f);
    tween::LocalMove(piece, to + Vec2(0, kLift), kGatherSeconds).SetEase(ease);
    tween::Rotate(piece, tilt, kGatherSeconds).SetEase(ease);
    tween::Scale(piece, 1.2f, kGatherSeconds).SetEase(ease);

    const Ref<Object> glow = PoolMaster::SpawnItem(PoolType::FX_duoxiao_guang, piece->position());
    PoolMaster::SetFollowTarget(glow, piece);
    PoolMaster::DespawnAfter(glow, kGatherSeconds);
}

/// Line pieces and dragons keep their object; five-match and cross pieces get one of their own.
Ref<ItemManager> BecomeSpecial(Ref<ItemManager> piece, Cell cell, bool isFiveItem) {
    const bool isFive = isFiveItem && !Between(piece->m_Color, M_ItemColor::Color_Dragon1, M_ItemColor::Color_Dragon3);
    if (!isFive && piece->ItemType != M_ItemType::CrossMarch) return piece;
    Destroy(piece->object());
    SpecialMaker& specials = TheBoard().specials;
    const Ref<ItemManager> special =
        isFive ? specials.CreateFiveItem(cell) : specials.CreateCrossItem(cell, piece->m_Color);
    special->object()->SetScale(1.0f);
    return special;
}

void Rise(Ref<Object> piece, Cell cell) {
    const Curve& ease = curves::Curve_Converge_NewItem_Scale_1;
    // Leftover gather tweens would pull against the new ones on the same position, angle and
    // scale.
    tween::Kill(piece);
    tween::Rotate(piece, 0, kRiseSeconds);
    tween::Scale(piece, 1.5f, kRiseSeconds).SetEase(ease);
    MoveWhileBooked(piece, cell, Vec3(IndexToPixel(cell) + Vec2(0, kLift * 1.47f), kFrontDepth), kRiseSeconds)
        .SetEase(ease);
}

/// Lets the new special fall into an empty cell below it; false when it has nowhere to go.
bool TryDrop(Ref<ItemManager> piece, Cell cell) {
    M_GamePlay& board = TheBoard();
    const Cell below = Towards(cell, Forward::Down);
    // `OnBoard` has to come first, because the pools are indexed with `below` right after it.
    if (!OnBoard(below) || board.ItemPool[below] || !board.FloorPool[below]->CanMove) return false;
    if (board.ItemPool[cell] != piece || !board.FloorPool[cell]->CanMove) return false;
    const FallSegment path = board.paths.GetMovePath(cell);
    if (path.empty()) return false;
    // The drop raises a count of its own before `Converge` releases the first one, so the total
    // does not dip in between.
    board.RaiseExplosionCount();
    board.paths.MultyItemDrop2(piece, cell, path, kRiseSeconds, kRiseSeconds);
    board.SetItemPoolNull(cell);
    return true;
}

Routine BobAndLand(Ref<ItemManager> piece, Cell cell) {
    if (!piece) co_return;
    const Ref<Object> object = piece->object();
    MoveWhileBooked(object, cell, Vec3(IndexToPixel(cell) + Vec2(0, kLift + 10), kFrontDepth), kBobSeconds)
        .SetEase(Ease::OutSine);
    co_await Seconds(kBobSeconds);
    if (!piece) co_return;
    MoveWhileBooked(object, cell, Vec3(IndexToPixel(cell), kFrontDepth), kSinkSeconds).SetEase(Ease::InSine);
    tween::Scale(object, 1.0f, kSinkSeconds).SetEase(Ease::InSine);
    // The sink takes 0.12 seconds, so the punch follows 0.06 seconds after the piece has touched
    // down.
    co_await Seconds(0.18f);
    if (!piece) co_return;
    if (!piece->isDrop()) piece->PunchDropNew();
    co_await Seconds(0.43f);
}

Routine Converge(Ref<ItemManager> piece, Cell cell, bool isFiveItem) {
    M_GamePlay& board = TheBoard();
    PoolMaster::SetFollowTarget(PoolMaster::SpawnItem(GatherEffectOf(piece->m_Color), piece->object()->position()),
                                piece->object());
    co_await Seconds(kGatherSeconds);
    // The piece can be destroyed during any wait, so it is tested after each one; here the count
    // must still be given back.
    if (!piece) {
        board.ReleaseExplosionCount();
        co_return;
    }
    piece = BecomeSpecial(piece, cell, isFiveItem);
    Rise(piece->object(), cell);
    if (TryDrop(piece, cell)) {
        board.ReleaseExplosionCount();
    } else {
        co_await Seconds(kRiseSeconds);
        board.ReleaseExplosionCount();
        co_await BobAndLand(piece, cell);
    }
    if (!piece) co_return;
    if (IsBoardQuiet()) board.isCheckedPlaying = false;
    co_await Seconds(0.5f);
    // `Rise` brought the piece to the front. Its depth is restored from its current cell, since a
    // drop may have taken it to another row than `cell`.
    if (piece && !piece->MarkRemoved) piece->object()->SetDepth(RowDepth(piece->cell.y));
}

}  // namespace

void Convergence::convergeTo(Ref<ItemManager> piece, Cell target, Cell checkCell, bool IsNewItem, bool isFiveItem) {
    owner().layerHits.checkSquare(checkCell);
    if (!piece) return TheBoard().ReleaseExplosionCount();
    piece->DropKill();
    Gather(piece->object(), target);
    if (IsNewItem) {
        StartRoutine(Converge(piece, target, isFiveItem));
    } else {
        // The delay equals the gather time, so the ordinary pieces vanish just as `Converge` makes
        // the special.
        DestroyAfter(piece->object(), kGatherSeconds);
    }
    TheBoard().FloorPool[checkCell]->MultyCreateShine();
}

}  // namespace quintaro
