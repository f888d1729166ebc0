#pragma once

#include "core/save/resource_types.h"
#include "level/hud/head_up_display.h"

namespace quintaro {

/// The panel that says what the armed booster does, while everything but the board is dimmed.
class ToolIntro : public Topic<UIHeadManager> {
public:
    using Topic::Topic;

    void ShowToolsIntros(M_Tool_Type kind);
    /// Harmless when it is not shown.
    void HideToolsIntro();
    bool isShown() const { return isShown_; }

    void Bind(Binder& bind) override;

private:
    void Slide(float height, float maskAlpha);

    Ref<Object> m_ToolsIntro;
    Ref<Object> m_ToolZheZhao;
    Ref<Text> m_ToolIntroTitle;
    Ref<Text> m_ToolIntrodes;
    Ref<Image> m_ToolImage;
    bool isShown_ = false;
};

}  // namespace quintaro
