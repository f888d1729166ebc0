#pragma once

#include <array>
#include <vector>

#include "engine/motion/curve.h"
#include "events/popups/activity_popup_base.h"
#include "toolkit/reward_claim_popup.h"

namespace quintaro {

class Animation;
class Button;

/// An unbroken egg of the lucky-eggs popup: it rocks now and then while it waits for the hammer, and a tap on it
/// breaks it.
class LuckyEgg : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

    int index = 0;

private:
    Routine eggLoops();
    void Tap();

    Ref<Animation> anim;
    RoutineHandle loops_;
};

/// The popup of the lucky eggs: sixteen eggs, each broken with the hammer that a newly opened level earns, and six
/// pieces of the chest's key that some of them hold. The last piece opens the chest through the map's box and pack.
///
/// What an egg holds is granted in the frame of the tap that breaks it; the hammer, the crack and the reward display
/// that follow only show it, and close and play wait until they are done.
class ActivityLuckyEggs : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

    void OpenEgg(int index);

    bool isEnd = false;
    /// From the tap on an egg, or on the chest, until what it paid has been shown.
    bool IsBusy() const { return busy_; }

private:
    Routine timerCountDown();
    void refreshUIState(bool isResetHammer);
    void ShowTargets();
    void ShowPlayButton(bool shown);
    void CloseButtonClick();
    void TryClosePopup();
    void PlayButtonClick();
    void OpenGiftChest();
    Routine DoOpenGiftChest();
    RewardClaimItemData GetItemRewardData(bool isItem);
    Routine OpenEggEffect(Vec3 endPos);
    void ClaimEggReward(std::vector<RewardClaimItemData> items);
    void ShowPiece(int piece);
    void ShowPirzeUI();
    void AddCount();
    void Complete();

    Ref<Object> textAddCount;
    Ref<Skeleton> _giftAnim, eggAnim, hammerAnim;
    Ref<Text> Text_timer, Text_Play;
    std::vector<Ref<Image>> targets;
    std::vector<Ref<Image>> eggs;
    std::vector<Picture> spr_eggs, spr_breakedeggs;
    Vec2 hammerOrigPos, hammerOffsetPos;
    std::array<int, 16> eggsColors{};
    Curve curve_HammerMove;
    Template quitTips;
    Ref<Object> PlayButton;
    Template m_CommonPrizeUI;
    Ref<Object> m_PrizeTrans;
    std::vector<RewardClaimItemData> rewardClaimItemDatas;
    /// The piece that the egg being broken holds, shown only once the reward display has shown it; -1 for none.
    int pendingPiece_ = -1;
    int openingEgg_ = -1;
    bool busy_ = false;
};

}  // namespace quintaro
