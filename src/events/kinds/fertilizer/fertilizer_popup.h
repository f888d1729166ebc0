#pragma once

#include <vector>

#include "events/popups/activity_popup_base.h"

namespace quintaro {

class Skeleton;
class ActivityFertilizer;

/// One flower of the bed: a sprout that three fertilisings bring into full bloom.
class ActivityFlowerItem : public Component {
public:
    void Bind(Binder& bind) override;

    void Init(int idx, ActivityFertilizer* mgr);
    int FlowerIndex() const { return m_kCurrentIdx; }
    /// At rest the flower shows its count; otherwise it plays the growth that led to it.
    void RefreshFlowerIcon(bool bEndState);
    void RefreshMaxState();
    void FadeAnimObj();
    void OnFertilizerFlower();

private:
    void State_Complete(const TrackEntry& entry);
    void Shine(Ref<Object> light);

    Ref<Object> m_flowerbg, m_flowerShadow, m_flowerLight;
    Ref<Skeleton> m_flowerAni;
    int m_kCurrentIdx = 0;
    ActivityFertilizer* m_kFertilezerManager = nullptr;
};

/// The flower bed's popup: sixty units of fertiliser feed a chosen flower, a flower in full bloom gives coins, and each
/// line of three in full bloom gives its reward through the map's box and pack.
class ActivityFertilizer : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

    void OnFlowerFertilizerClick(ActivityFlowerItem& flowerItem);
    /// Whether a line not yet rewarded has all three flowers in full bloom.
    static bool CheckPrizeCount();
    /// The map's pack has granted the rewards of the lines.
    void CallBack();
    void RefreshAllMaxState();
    void CloseButtonClick();

    bool isBusy() const { return !m_FlyEffectList.empty() || claiming_; }

private:
    void UpdateUIInfo();
    void LineMatch(bool haveAni);
    Routine FertilizerTimer();
    Routine GetRewards();
    void Bloomed();
    void Test_AddFertilizer();
    void Test_Clear();

    Ref<Text> m_Timer;
    std::vector<Ref<ActivityFlowerItem>> m_kFlowerItemArray;
    std::vector<Ref<Skeleton>> m_RewardItem;
    Ref<Text> m_Count, m_EnergyCount, m_tips;
    Ref<Object> m_ProgressRect;
    Ref<Object> m_AddWater, m_Clear;
    std::vector<Ref<Object>> m_FlyEffectList;
    std::vector<Ref<Object>> m_lineObj;
    bool claiming_ = false;
    bool closing_ = false;
};

}  // namespace quintaro
