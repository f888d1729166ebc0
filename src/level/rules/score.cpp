/*
 * Books points in two stages: `awarded_` grows at once, while `counted_` and the score bar follow
 * after two delays of `seconds`, with the floating number appearing between them. Overlapping
 * awards each add their own count.
 */
#include "level/rules/score.h"

#include "core/effects/pool_master.h"
#include "engine/engine.h"
#include "level/hud/floating_score.h"
#include "level/hud/head_up_display.h"
#include "level/hud/score_bar.h"

namespace quintaro {

void Score::addScore(int count, Vec2 position, float seconds, Colour colour) {
    awarded_ += count;
    delayCall(this, seconds, [=, this] {
        PoolMaster::SpawnItem(PoolType::Score_Show, {position, 0})->Get<ScoreShowManager>()->setScore(count, colour);
        delayCall(this, seconds, [this, count] {
            counted_ += count;
            UIHeadManager::Instance->scoreBar.showScore(counted_);
        });
    });
}

}  // namespace quintaro
