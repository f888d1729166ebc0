#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The side drawer of the map that holds the event buttons in a column. It measures itself to the buttons shown,
/// shows five at most in its open length, fewer where more would reach down over the current level, and scrolls the
/// rest; it hides itself when none is shown, and folds away or pulls out when its handles are tapped.
class PullActivityModule : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnClickHide();
    void OnClickShow();
    void SetShow(bool open);
    /// Measures again in the frames that follow; the event manager calls it whenever it shows a button.
    void StartCheck();

    /// The open length of the buttons shown and the length of all of them.
    struct Heights {
        float shown = 0;
        float all = 0;
    };
    Heights GetHeight() const;
    /// How long the open drawer may be and leave the current level's button clear, where the button stands in the
    /// drawer's column.
    float Room() const;
    int state() const { return mAnimationState; }

    static constexpr int kFolded = 0, kPulling = 1, kOpen = 2, kFolding = 3;

private:
    void SetLength(float length);
    void SetLength(float length, float all);
    void PopIn(float value, float seconds);

    Ref<Object> mShowBackRoot, mUnShowBackRoot, mShowRoot, mPullBack, mScrollRoot, mPullBtn, mVerticalGroup;
    bool mCheckState = false;
    float mCheckTime = 0;
    int mAnimationState = kOpen;
    bool _isTiqian = false;
    std::vector<Ref<Object>> popped_;
};

}  // namespace quintaro
