#pragma once

#include <vector>

#include "level/hud/head_up_display.h"

namespace quintaro {

/// The two ways of getting moves in the head-up display: three for a video, and the one-move gift.
class ExtraMoves : public Topic<UIHeadManager> {
public:
    using Topic::Topic;

    /// Offers the video button, unless its reward was given in this level.
    void CheckAddStepAdsShow();
    /// Takes the video button away at the end of the level.
    void CloseAddOneMoves();
    /// Shows the gift in three seconds. Call it when the level's moves include one; the gift only animates.
    void AnnounceGift();
    /// Opens the gift and flies its "+1" into the moves counter.
    void ShowEffect();

    void AdsButtonClick();
    /// Another entrance for the button: it drops in from above.
    void AdsMoveIn();
    /// Flies one "+1" from the button into the moves counter, and calls back; it adds no move.
    Routine IAddMoveEffect(Callback finished);

    void Bind(Binder& bind) override;

private:
    void GiveReward();
    void SendTrail(int number, std::vector<Vec3> path);
    Routine FlyPlusOne(Vec2 from, float seconds);
    Routine OpenGift();

    Ref<Object> adsButton;
    Ref<Object> effectAdsBomb;
    Ref<Skeleton> addOneMoveImage;
    Ref<Object> addOneMoveText;

    bool isAdsAppeared = false;
    bool hasAddStepAdsAwarded = false;
    bool isClosed_ = false;
};

}  // namespace quintaro
