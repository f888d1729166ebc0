/*
 * Animates two pieces changing places, and optionally merging. Each piece runs its own routine on
 * the owner: it glides to its new cell and then either settles into its row's depth or swells,
 * pushes on and shrinks into the meeting cell. A piece that is destroyed or marked removed stops
 * its motion early.
 */
#include "board/engine/swap_motion.h"

#include "board/effects/effect_curves.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_motions.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/effects/pool_master.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

/// How one of the two pieces moves.
struct Role {
    float delay;
    float seconds;
    /// How far it pushes on past its cell when the two merge.
    float overshoot;
    /// The piece that the player took passes in front.
    bool leads;
};

constexpr Role kCurrent{0, 0.13f, 200, true};
// The target starts later but is quicker, so it arrives at 0.12 seconds, just ahead of the current
// piece at 0.13.
constexpr Role kTarget{0.04f, 0.08f, 40, false};

constexpr float kInFrontDepth = -100;
constexpr int kMergeOrder = 200;
constexpr float kMergeScale = 1.5f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kVanishSeconds = 0.13f;
constexpr float kEffectSeconds = 1.5f;

/// Not a tween, since the end of a hint kills the tweens of its pieces.
Routine Glide(Ref<ItemManager> piece, Vec2 to, float scale, float seconds, Ease ease) {
    if (!piece) co_return;
    const Ref<Object> object = piece->object();
    const Vec2 from = object->localPosition();
    const float fromScale = object->scale().x;
    // Elapsed time starts at one frame's length, so the first pass already moves the piece. The
    // piece is tested again after every wait.
    for (float elapsed = Time::Delta(); piece && !piece->MarkRemoved; elapsed += Time::Delta()) {
        const float progress = Evaluate(ease, Clamp01(elapsed / seconds));
        object->SetLocalPosition(Lerp(from, to, progress));
        object->SetScale(Lerp(fromScale, scale, progress));
        // Leaving only after the pose is set makes the piece end exactly on its goal.
        if (elapsed >= seconds) break;
        co_await NextFrame();
    }
}

Ref<Object> SpawnAt(PoolType kind, Vec3 position) {
    const Ref<Object> effect = PoolMaster::SpawnItem(kind, position);
    PoolMaster::DespawnAfter(effect, kEffectSeconds);
    return effect;
}

Routine Merge(Ref<ItemManager> piece, Role role, Cell start, Cell end) {
    const Ref<Object> object = piece->object();
    const bool isFive = piece->ItemType == M_ItemType::FiveMarch;
    // The target's start is the current piece's end, so both vanish on one cell. With a swap from
    // {2, 3} to {3, 3} that is {3, 3}. A five stays on its own end cell instead.
    const Cell meeting = role.leads || isFive ? end : start;
    // The push follows the direction of travel: a current piece going right aims 200 units beyond
    // its cell, and the target 40 units to the left of its own.
    const Vec2 pushedTo = IndexToPixel(end) + ToVec2(end - start) * role.overshoot;

    piece->m_itemTransform->SetOrder(kMergeOrder);
    MoveEffectManager::Instance->motions.ShineItem(object, 1, kSwellSeconds, curves::Curve_Shine_ItemSwap);
    PoolMaster::SetFollowTarget(SpawnAt(PoolType::FX_duoxiao_guang, object->position()), object);
    co_await Glide(piece, pushedTo, kMergeScale, kSwellSeconds, Ease::OutCubic);
    // A five keeps its swollen size and skips the burst below; other pieces shrink to nothing.
    co_await Glide(piece, IndexToPixel(meeting), isFive ? kMergeScale : 0, kVanishSeconds, Ease::InCubic);
    if (isFive) co_return;
    SpawnAt(PoolType::FX_duoxiao_lizi, WorldPosition(meeting));
    if (role.leads) SpawnAt(PoolType::FX_duoxiao_bomb, WorldPosition(meeting));
}

Routine MoveToExchange(Ref<ItemManager> piece, Role role, Cell start, Cell end, bool merge) {
    piece->AnimState = M_ItemAnimState::exchange;
    if (role.leads) piece->object()->SetDepth(kInFrontDepth);
    if (role.delay > 0) co_await Seconds(role.delay);
    co_await Glide(piece, IndexToPixel(end), 1, role.seconds, Ease::OutQuad);
    // The piece may have gone during the waits, so it is tested before its state is touched.
    if (!piece || piece->MarkRemoved) co_return;

    piece->AnimState = M_ItemAnimState::stay;
    if (merge) {
        co_await Merge(piece, role, start, end);
    } else {
        piece->object()->SetDepth(RowDepth(end.y));
    }
}

}  // namespace

// Returns at once, without waiting for the motion. A merge takes the current piece 0.13 + 0.2 +
// 0.13 = 0.46 seconds and the target 0.45, give or take a frame per step, so they vanish almost
// together.
void AnimateSwap(Behaviour& owner, Ref<ItemManager> current, Ref<ItemManager> target, Cell from, Cell to, bool merge) {
    owner.StartRoutine(MoveToExchange(current, kCurrent, from, to, merge));
    owner.StartRoutine(MoveToExchange(target, kTarget, to, from, merge));
}

}  // namespace quintaro
