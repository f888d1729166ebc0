#pragma once

#include <array>
#include <vector>

#include "events/popups/activity_popup_base.h"

namespace quintaro {

class Animation;

enum class LollipopState { Lock, Active, Complete };

/// Where a lollipop stands: its place under its parent and its tilt.
struct ActiveLollipopTrans {
    Vec2 Position;
    float Rot_Z = 0;
    void Bind(Binder& bind);
};

/// One of the six lollipops of the candy event, one a stage: wrapped while its stage is ahead, unwrapped and glowing
/// while it is collected for, and set aside once claimed.
class Lollipop : public Component {
public:
    void Bind(Binder& bind) override;
    void OnDestroy() override { HideEffect(); }

    /// The wrappers closed and open, by colour.
    void InitLollipop(const std::array<Picture, 2>& wrappers, LollipopState state);
    /// Animates the token into its state at `endTrans`; answers the side it went to, 1 or -1.
    int ChangeState(LollipopState state, const ActiveLollipopTrans& endTrans, float duration, Callback callBack,
                    int forward);
    void ShowEffect();
    void HideEffect();

private:
    Ref<Image> Img_warppe;
    Ref<Object> rect_Bar;
    Ref<Animation> anim;
    std::array<Picture, 2> wrappers_;
    Ref<Object> loopEffect;
};

/// The popup of the candy event: the target colour of the stage with its bar and count, the six lollipops, and the
/// stage's gift, which a full bar claims through the map's box and pack.
class ActivityDeliciousCandy : public ActivityPopupBase {
public:
    void Bind(Binder& bind) override;
    void InitPopupBase() override;
    void ClosePopupBase() override;

    int candyLevel = 0;
    int candyCollectCount = 0;
    bool isFull = false;

private:
    void refreshProgress();
    void refreshLollipops();
    void ShowBar(float progress, int need);
    Routine timerCountDown();
    void PlayButtonClick();
    void CloseButtonClick();
    Routine GetRewards();
    void changeLevel();
    void changeProgress();
    void ShowPirzeUI();
    void AddCount();
    int NeedOf(int stage) const;

    std::vector<int> Target_Counts;
    /// The pieces of the six colours, and the wrappers closed and open of each.
    std::vector<Picture> targets_;
    std::vector<Picture> wrappersClosed_, wrappersOpen_;
    std::vector<ActiveLollipopTrans> activeLollipopTranInfos, otherLollipopTranInfos;
    Ref<Image> Img_target, Img_Bar_Bg;
    Ref<Text> Text_target, Text_timer, Text_Play;
    Ref<Skeleton> _giftAnim;
    Ref<Object> Rect_Bar, Tran_Completes, Tran_Ready, Tran_Active, textAddCount, m_PrizeTrans, playButton_;
    std::vector<Ref<Lollipop>> Lollipops;
    Template m_CommonPrizeUI;
    float minScore = 40, maxScore = 560, currentScore = 40;
    bool isEnd = false;
};

}  // namespace quintaro
