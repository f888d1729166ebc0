#pragma once

#include "core/levels/level_file.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Darkens the level around a window, shows one tutorial step's text and finger, and tells the level when a tap ends
/// it.
class GuideCanvasManager : public Component {
public:
    static Ref<GuideCanvasManager> Create();

    /// Lays a step out. A booster step in a level that teaches no booster is skipped on the next frame.
    void InitGuideCanvas(const M_GuideInfo& step);
    /// Takes the text away before the next step.
    void DialogBack();
    /// Records the tutorial as seen and fades away.
    void EndGuide();
};

}  // namespace quintaro
