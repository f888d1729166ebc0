#pragma once

#include <string>

#include "core/effects/pool_type.h"
#include "engine/scene/component.h"
#include "platform/native/facade.h"

namespace quintaro {

/// "Level 12"; an event level is called by its place in the event.
std::string LevelTitle(int level);

/// Reports the end of the level being played to every analytics service.
void ReportLevelEnd(int level, Aux_CorvaneAndroid::eUmengLevelState state);

/// Whether a level may be entered now. Takes a life that was left at stake.
bool HasLifeToPlay();

/// Shows the first `count` of the children "Star1" to "Star3".
void ShowStars(Ref<Object> row, int count);

/// A pooled effect over a part of a screen. It stays until it is handed back or the scene ends.
Ref<Object> SpawnOver(PoolType kind, Ref<Object> part, Vec2 offset = {});
/// The same for an effect that plays once and then goes back by itself.
void BurstOver(PoolType kind, Ref<Object> part, Vec2 offset = {});

}  // namespace quintaro
