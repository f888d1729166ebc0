#pragma once

#include <vector>

#include "events/kinds/solo/solo_popup.h"

namespace quintaro {

/// The popup of the Pearl ladder: a winding row of shells, one a level, with gifts on the reward levels part-way up
/// and at the top. A won level opens the next shell (or brings out the next gift box) and the marker climbs onto it; a
/// claimed gift opens through the map's box and pack and the ladder goes on; a lost level that cost a life closes the
/// shells again from the top down, passing over the first gift once it is claimed.
class ActivityPearl : public SoloLadderPopup {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void StepClaimed(bool last, bool beforeEnd) override;

    /// The climb onto `activityLevel`: after a win with a delay, after a claim that was not the last without.
    void NewPopupProcess(bool withDelay);

    int activityLevel = 1;
    bool canPlay = true;

private:
    void initializeMap();
    void initializeProfile();
    Routine NewReset();
    void CloseState(int index);
    Routine GetRewards();
    void playButtonClick();
    void ShowPirzeUI(int step);
    void OnClipEvent();

    int GetRewardIndexByLevel(int level) const;
    bool IsRewardLevel(int level) const;
    /// Whether the reward step of that gift level has been claimed.
    bool IsClaimed(int level) const;
    int TotalLevels() const { return static_cast<int>(level_.size()); }
    Ref<Image> Slot(int number) const { return level_.at(number - 1); }
    /// The closed gift picture of a gift slot.
    Ref<Object> GiftPicture(int number) const;
    Ref<Object> OpenGift(int number) const;
    Ref<Skeleton> GiftBox(int number) const;
    Ref<Skeleton> MakePearl(int number);
    void PutMarkerOn(int number);
    /// Where the marker stands on the shell of that number, in the marker's own parent.
    Vec3 SpotOf(int number) const;
    void Climb();
    void Pulse(Ref<Image> slot);
    void ShowPlayButton();

    std::vector<Picture> levelSprite, giftBoxSprite;
    std::vector<Ref<Image>> level_;
    Template pearlAnimGo;
    std::vector<Ref<Skeleton>> giftBoxAnim;
    Ref<Skeleton> pearlAnim;
    Ref<Object> step, playButton;
    std::vector<Ref<Object>> m_PrizeTrans;
};

}  // namespace quintaro
