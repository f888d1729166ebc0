#pragma once

#include "core/save/resource_types.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One booster's button. A tap arms the booster or puts it back; without a booster it offers a video or a purchase.
/// The button moves within its parent, which the level screen's entrance and exit move.
class ToolManager : public Component {
public:
    void InitButtonTool(M_Tool_Type kind);
    M_Tool_Type kind() const { return m_toolType; }
    bool isArmed() const { return isActive; }

    /// The board has applied a booster of this kind: its own button pays for it. Every button returns to rest.
    void TryUseTool(M_Tool_Type kind);
    void ReBackTool();
    /// Shows the count, the badges and the clip that go with the present state.
    void ResetAnimation();
    void ReFillTool();
    void HideOrShow(bool isHide);

    // The prompts. The first two end after a while; the video's lasts until the button is tapped.
    void GuideThisTool();
    void GuideBuyThisTool();
    void GuideAdsUseThisTool();
    bool CanGuideForBuyTool() const { return !bHasOneFreeTime && !bCanAdsUseTools; }

    /// Grants one use that does not come out of the stock.
    void RefreshFreeUseThisTool();
    bool IsHasOneFreeTime() const { return bHasOneFreeTime; }

    void Bind(Binder& bind) override;

private:
    void OnButtonClick();
    bool TakesTaps() const;
    bool IsToolFree() const;
    void setToolActive();
    void OfferVideo();
    void Prompt(const char* clip);
    const char* RestingClip(int count) const;
    void MoveTo(float y, float scale, float seconds, float delay = 0);
    Routine RefreshFreeTime();

    Ref<Skeleton> m_animation;
    Ref<Object> countBadge_;
    Ref<Text> Text_Count;
    Ref<Object> Go_FreeBoard;
    Ref<Text> Text_FreeTime;
    Ref<Object> m_adsEffect;

    M_Tool_Type m_toolType = M_Tool_Type::Hammer;
    bool isActive = false;
    /// Timed free use covers one booster a level.
    bool isFreeToolUsed = false;
    bool bHasOneFreeTime = false;
    bool bCanAdsUseTools = false;
    Ref<Tweener> promptEnd_;
    RoutineHandle countdown_;
};

}  // namespace quintaro
