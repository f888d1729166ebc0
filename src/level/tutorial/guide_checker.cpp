/*
 * Negates the level guide's answer on whether a board position is allowed.
 */
#include "level/tutorial/guide_checker.h"

#include "level/rules/level_guide.h"

namespace quintaro::GuideChecker {

bool OutofGuidingBound(float x, float y) {
    return !LevelManager::Instance->guide.CheckGuidePos({x, y}, true);
}

}  // namespace quintaro::GuideChecker
