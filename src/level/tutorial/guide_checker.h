#pragma once

namespace quintaro::GuideChecker {

/// True while a tutorial step is shown and the board position lies outside the area it allows.
bool OutofGuidingBound(float x, float y);

}  // namespace quintaro::GuideChecker
