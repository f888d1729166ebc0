#pragma once

#include "core/text/localised_label.h"
#include "engine/motion/skeleton.h"
#include "island/panels/float_canvas.h"

namespace quintaro {

/// Walks a new player, tap by tap, into build mode, has the first house chosen and placed, shows the first theme and
/// leads back out; then the map's arrival chain runs. Offered on every arrival until the first house stands.
class GuideCanvas_VIdide final : public Component {
public:
    static inline Ref<GuideCanvas_VIdide> instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    static Ref<GuideCanvas_VIdide> Instance();
    void Init();
    void ClickCloseBtn();
    void Step();
    void SetDailogText(int index);
    void SetTalkUIPos(bool isDown);
    void PlayHandAniamtion();
    void HandTCAnimation();
    int clickCount() const { return m_ClickCount; }
    bool locked() const { return mIsLock; }

    Ref<LanguageUITxt> m_DailogText;
    Ref<Object> mHandPoint, mTalkUI, canvasGrp;
    Ref<Skeleton> mHandSpine;

    static constexpr float kBuildModeLockSeconds = 0.5f;
    static constexpr float kLeaveSeconds = 1;
    static constexpr float kFadeSeconds = 0.8f;

private:
    /// Points the hand at a screen object, or at the world point under it.
    void PointAt(Ref<Object> target);
    Routine Finish();

    int m_ClickCount = 0;
    float mOrgY = 0;
    bool mIsLock = false;
};

/// Turns the island money of an old save into coins once, ten to one up to 1000, and zeroes it.
class FirstEnterTipsCanvas final : public AFloatCanvas {
public:
    static inline Ref<FirstEnterTipsCanvas> instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    static void Open();
    void ShowTips();
    void EndHide();
    /// The coins that so much island money is worth.
    static int CompensationFor(int money);
    int CompensateAmount = 0;

    Ref<Text> CompensateAmountText;

private:
    bool mIsOver = false;
};

}  // namespace quintaro
