/*
 * Maps piece colours to the pooled effects that show them popping, gathering or breaking. Two
 * fixed tables are read through one bounds-checked lookup, while families laid out in colour order
 * are reached by offset from their green member. The break effect is spawned from the pool,
 * mirrored and then started.
 */
#include "board/effects/effect_kinds.h"

#include <array>

#include "board/effects/board_access.h"

namespace quintaro {

namespace {

using enum PoolType;

/// Indexed by colour; the first serves every colour without an entry, the last the blessed piece.
using EffectByColour = std::array<PoolType, 8>;

// A colour number of 8 or more falls back to entry 0, so the array is not read past its end.
PoolType Pick(const EffectByColour& effects, M_ItemColor colour) {
    return effects[Num(colour) < SizeOf(effects) ? Num(colour) : 0];
}

}  // namespace

PoolType PopEffectOf(M_ItemColor colour) {
    return Pick({FX_bomb_blue, FX_bomb_green, FX_bomb_yellow, FX_bomb_blue, FX_bomb_red, FX_bomb_violet, FX_bomb_orange,
                 FX_bomb_red},
                colour);
}

PoolType GatherEffectOf(M_ItemColor colour) {
    return Pick({FX_duoxiao_huiji_blue, FX_duoxiao_huiji_green, FX_duoxiao_huiji_yellow, FX_duoxiao_huiji_blue,
                 FX_duoxiao_huiji_red, FX_duoxiao_huiji_violet, FX_duoxiao_huiji_orange, FX_duoxiao_huiji_red},
                colour);
}

// The family must be consecutive in PoolType and follow the colour numbers: colour 1 gives `green`
// itself, colour 3 the member two after it. A colour that is no piece colour also gives `green`.
PoolType EffectInColour(PoolType green, M_ItemColor colour) {
    return IsPieceColour(colour) ? Plus(green, Num(colour) - 1) : green;
}

void PlayBreakEffect(PoolType kind, std::string_view clip, Vec3 position, float speed) {
    const Ref<Object> effect = PoolMaster::SpawnItem(kind, position);
    effect->SetScale(Vec2(RandomSide(), 1));
    effect->Get<Skeleton>()->Play(clip)->timeScale = speed;
}

}  // namespace quintaro
