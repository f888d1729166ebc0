#pragma once

#include <vector>

#include "events/kinds/solo/solo_popup.h"

namespace quintaro {

/// The popup of the Ice ladder: a column of snowy slots, one a level, with the player's marker on the level to play
/// and the prize on the last. After a win a candy climbs out of the next slot; after a lost level that cost a life the
/// slots turn back into snowballs from the top down; a won last level opens the prize through the map's box and pack.
class ActivityIce : public SoloLadderPopup {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;

    /// The ladder level that the popup shows.
    int activityLevel = 1;
    bool canPlay = true;

private:
    void InitPopup();
    void WinAnim();
    Routine ResetLevel();
    Routine GetRewards();
    void playButtonClick();
    void ShowPirzeUI();
    void OnClipEvent();

    Ref<Image> Slot(int level) const { return level_.at(level - 1); }
    void PutMarkerOn(int level, bool grow);
    void Pulse(Ref<Image> slot);
    void ShowPlayButton();
    Ref<Skeleton> MakeCandy(int level);
    int TotalLevels() const;

    std::vector<Picture> levelSprite;
    std::vector<Ref<Image>> level_;
    Template snowAnimGo;
    Ref<Skeleton> giftPackAnim, snowSugarAnim;
    Ref<Object> step, playButton, m_PrizeTrans;
    /// The lost level's slot has turned back, so the ones below may follow.
    bool resetSettled_ = false;
};

}  // namespace quintaro
