#pragma once

#include <array>
#include <vector>

#include "core/events/activity_types.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Where a popup stands: on the map before a level, after a lost one, or in a level before another try.
enum class BottomActivityType { Null = -1, Start, Fail };

/// The strip under the start and failed popups that shows the steps of the event that it is due to (`StripSteps`): the
/// step just gained, or the steps being lost.
class PopupCanvas_Start_Bottom : public Component {
public:
    static constexpr int kSteps = 4;
    /// How long after its popup the strip comes in.
    static constexpr float kEntryDelay = 0.9f;

    /// Whether popups show the strip, in place of the advert banner.
    static bool IsDue();

    void Bind(Binder& bind) override;

    /// Shows the strip and slides it in. From now on the player counts as having seen the present step.
    void InitData(BottomActivityType type);
    /// Slides it out, calling back a moment before it has gone.
    void CallDes(Callback onFinished);

private:
    void CreateRewards(const std::vector<std::vector<ActivityRewardType>>& steps);
    void LayOut(int firstReward);
    void ShowUnchanged();
    Routine SlideIn();
    Routine coStartMove();
    Routine coFailMove();

    void ShowEffect();
    void Raise(float seconds) const;
    void ShineFrom(int step) const;
    void Sway(int step, float seconds, int loops) const;

    Ref<Object> _posRect;
    Ref<Image> _bgImg;
    Picture failBackground_;
    std::array<Ref<Object>, kSteps> _rewardGos, _effectGos;
    std::array<Ref<Image>, kSteps> _fillStepImgs;
    std::array<Ref<Object>, kSteps - 1> _fillLineImgs;

    /// Steps count from 0, for one win in a row; -1 is none.
    int _befLevel = -1;
    int _curLevel = -1;
};

}  // namespace quintaro
