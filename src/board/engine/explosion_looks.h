#pragma once

#include <string>

#include "board/engine/clear_types.h"

namespace quintaro {

/// The families of explosion clips, each of which comes in every colour.
enum class AnimationType { BaoZha_Lie, BaoZha_Cross, BaoZha_Lie_X3, BaoZha_5, BaoZha_5_Guang };

/// The clip of that family in a piece's colour; yellow for a colour that has none.
/// With `crowded`, the lighter clip of a line or cross blast that goes off among many.
std::string GetAnimationName(M_ItemColor colour, AnimationType type, bool crowded = false);

/// The values of the explosion sound's parameter.
enum class ExplosionSound { Line, Cross, ColourBurst, Ray, Five };
void PlayExplosionSound(ExplosionSound sound);

/// Plays what is seen and heard of a firing: its clips, particles, ripple and sound. False for a cross that follows
/// another too closely to be heard.
bool ShowExplosion(ExplosionCode code, Cell cell, M_ItemColor colour);

/// The same for the blast of a jump collector.
void ShowJumpExplosion(Cell cell);

}  // namespace quintaro
