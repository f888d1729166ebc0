#pragma once

#include "events/popups/activity_popup_base.h"

namespace quintaro {

class Skeleton;
class BoneFollower;
class LanguageUITxt;

/// The candy tree's popup: a hundred drops water the tree once, two waterings grow it by a stage, and the fruit tree at
/// the sixth stage gives the month's prize through the map's box and pack.
class ActivityWateringCandyTree : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

    void OnWateringButtonClick();
    void OnClaimPrizeBtnClick();
    /// The map's pack has granted the prize.
    void CallBack();
    void CloseButtonClick();

    int shownState() const { return m_TreeState; }
    bool isClaiming() const { return isGetRewarding; }
    /// The bar's fill as its tween has left it.
    float barValue() const { return barValue_; }

private:
    Routine WateringCandyTreeTimer();
    void UpdateUIInfo();
    void SetTreeAnimationState(int treeState);
    void ChangeTreeAni(int preTreeState);
    void State_Complete(const TrackEntry& entry);
    Routine GetRewards();
    Routine Pour(int preTreeState, bool grew);
    void ReturnEffects();
    void Test_AddWater();
    void Test_Clear();

    Ref<Text> m_Timer, m_CurWaterDrop;
    Ref<Object> m_WaterBtn, m_ClaimBtn;
    Ref<Image> m_ExpProgress;
    Ref<Skeleton> m_TreeAni;
    int m_TreeState = 0;
    Ref<BoneFollower> m_BoneFollow;
    Ref<Object> m_HandEffectGo;
    Ref<Object> m_LoopParticalRect;
    Ref<Object> m_AddWater, m_Clear;
    Ref<Object> m_StateChangeEffect, m_FlyEffect, m_HitEffect;
    /// The tree's words in its bubble: it asks for water until it bears fruit, then for its fruit to be picked.
    Ref<LanguageUITxt> bubbleWords_;
    float progressHeight = 0;
    float barValue_ = 0;
    bool isGetRewarding = false;
    bool closing_ = false;
};

}  // namespace quintaro
