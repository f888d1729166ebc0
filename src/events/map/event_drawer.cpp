/*
 * Sizes the drawer to its active buttons and animates it between open and folded. `StartCheck`
 * opens a short measuring period in which `Update` applies `GetHeight` each frame, and `Room`
 * limits that height by the current level's place on the map. `mAnimationState` guards the two
 * handles: hiding starts from `kOpen` and showing from `kFolded`, so taps during the other states
 * are ignored. All lengths pass through `SetLength`, which keeps panel, scroll area and handle in
 * step.
 */
#include "events/map/event_drawer.h"

#include <algorithm>
#include <limits>

#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "map/maps_manager.h"

namespace quintaro {

REGISTER_COMPONENT(PullActivityModule);

namespace {

constexpr int kButtonsInView = 5;
constexpr float kMoreBelowGap = 10;
constexpr float kMeasureSeconds = 0.1f;
constexpr float kBackPanelMargin = 150;
constexpr float kHandleMargin = 50;
constexpr float kFoldSpeed = 2700, kPullSpeed = 1800;
constexpr float kShortestFold = 0.05f, kShortestPull = 0.35f, kLongest = 1.25f;
// While folding, the small handle appears once the drawer is shorter than this.
constexpr float kHandleAppears = 30;
constexpr float kHandleSeconds = 0.75f, kPanelSeconds = 0.15f, kHandleOutSeconds = 0.1f, kPanelInSeconds = 0.05f;
constexpr float kPopInSeconds = 0.75f;
constexpr float kPopInStretch = 1.2f;

}  // namespace

void PullActivityModule::Bind(Binder& bind) {
    bind.Field("mShowBackRoot", mShowBackRoot);
    bind.Field("mUnShowBackRoot", mUnShowBackRoot);
    bind.Field("mShowRoot", mShowRoot);
    bind.Field("mPullBack", mPullBack);
    bind.Field("mScrollRoot", mScrollRoot);
    bind.Field("mPullBtn", mPullBtn);
    bind.Field("mVerticalGroup", mVerticalGroup);
    bind.Action("hide", &PullActivityModule::OnClickHide);
    bind.Action("show", &PullActivityModule::OnClickShow);
}

void PullActivityModule::Awake() {
    // Keeps the buttons hidden until `Start` opens the drawer.
    mShowRoot->SetActive(false);
}

void PullActivityModule::Start() {
    SetShow(true);
    mAnimationState = kOpen;
    StartCheck();
}

// Each call restarts the period, so buttons shown one after another are all measured after the
// last of them.
void PullActivityModule::StartCheck() {
    mCheckState = true;
    mCheckTime = 0;
}

PullActivityModule::Heights PullActivityModule::GetHeight() const {
    // The first button always shows; the others while they fit, with room for the gap that says more lie below.
    const float room = Room();
    Heights heights;
    int shown = 0, inView = 0;
    bool full = false;
    for (const Ref<Object> button : mVerticalGroup->children()) {
        if (!button->activeSelf()) continue;
        const float height = button->size().y;
        ++shown;
        // Once one button does not fit, `full` stays set, so a shorter one further down is not
        // counted in its place. With room for 500 and five buttons of 120, the fourth needs 490
        // and fits, the fifth needs 610 and does not; the open length is 480 plus the gap, 490.
        full = full || inView == kButtonsInView || (inView > 0 && heights.shown + height + kMoreBelowGap > room);
        if (!full) {
            heights.shown += height;
            ++inView;
        }
        heights.all += height;
    }
    if (shown > inView) heights.shown += kMoreBelowGap;
    return heights;
}

// Infinite when there is no map or nothing of the level lies under the drawer. If the drawer's top
// is at 9, the part's top at 3 and a unit is 0.01 in the world, 600 units lie between and 450
// remain after the panel margin. The result may be negative; `GetHeight` then still shows the
// first button.
float PullActivityModule::Room() const {
    float room = std::numeric_limits<float>::infinity();
    if (!MapsManager::_inst) return room;
    const Rect back = mPullBack->worldRect();
    const float worldPerUnit = back.size().y / mPullBack->size().y;
    for (const Rect& part : MapsManager::_inst->CurrentLevelReach()) {
        // Parts beside the drawer or wholly above its top do not limit it.
        if (part.max.x <= back.min.x || part.min.x >= back.max.x || part.min.y >= back.max.y) continue;
        room = std::min(room, (back.max.y - part.max.y) / worldPerUnit - kBackPanelMargin);
    }
    return room;
}

void PullActivityModule::Update() {
    if (!mCheckState) return;
    mCheckTime += Time::Delta();
    const Heights heights = GetHeight();
    SetLength(heights.shown, heights.all);
    if (mCheckTime <= kMeasureSeconds) return;
    mCheckState = false;
    // The state is checked so that a new measurement does not unfold a folded drawer.
    mShowRoot->SetActive(heights.shown > 0 && mAnimationState == kOpen);
    object()->Child("Frame")->SetActive(heights.shown > 0);
}

// For a length of 400 the panel is 550 high, the scroll area 400, and the handle sits at -450.
void PullActivityModule::SetLength(float length) {
    mPullBack->SetSize(Vec2(mPullBack->size().x, length + kBackPanelMargin));
    mScrollRoot->SetSize(Vec2(mScrollRoot->size().x, length));
    mPullBtn->SetAnchoredPosition(Vec2(mPullBtn->anchoredPosition().x, -(length + kHandleMargin)));
}

// The content gets the full length; what exceeds the scroll area is reached by scrolling.
void PullActivityModule::SetLength(float length, float all) {
    SetLength(length);
    mVerticalGroup->SetSize(Vec2(mVerticalGroup->size().x, all));
}

// Switches at once and leaves `mAnimationState` to the caller.
void PullActivityModule::SetShow(bool open) {
    mShowBackRoot->SetActive(open);
    mShowRoot->SetActive(open);
    mUnShowBackRoot->SetActive(!open);
}

void PullActivityModule::OnClickHide() {
    if (mAnimationState != kOpen) return;
    LevelSounds::PlayAudio("sidebar_shrink");
    const float from = GetHeight().shown;
    // A length of 540 folds in 0.2 seconds; the limits keep very short and very long drawers
    // watchable.
    const float seconds = std::clamp(from / kFoldSpeed, kShortestFold, kLongest);
    mAnimationState = kFolding;
    _isTiqian = false;
    tween::Value(this, from, 0, seconds, [this](float value) {
        SetLength(value);
        if (value >= kHandleAppears || _isTiqian) return;
        // Lets the handle appear once per fold. The state turns to `kFolded` here, before the fold
        // has ended, so the handle already answers a tap.
        _isTiqian = true;
        mUnShowBackRoot->SetActive(true);
        mAnimationState = kFolded;
        mUnShowBackRoot->SetScale(0.5f);
        tween::Scale(mUnShowBackRoot, 1.0f, kHandleSeconds).SetEase(Ease::OutBack);
    }).OnComplete(this, [this] {
        mShowRoot->SetActive(false);
        tween::Scale(mShowBackRoot, 0.0f, kPanelSeconds).OnComplete(this, [this] {
            mShowBackRoot->SetActive(false);
            mShowBackRoot->SetScale(1);
        });
    });
}

void PullActivityModule::OnClickShow() {
    if (mAnimationState != kFolded) return;
    mAnimationState = kPulling;
    LevelSounds::PlayAudio("sidebar_expand");
    // The last stretch of the fold may still be running, and would set the length against the
    // pull.
    tween::Kill(this);
    tween::Scale(mUnShowBackRoot, 0.0f, kHandleOutSeconds).OnComplete(this, [this] {
        mUnShowBackRoot->SetActive(false);
        mUnShowBackRoot->SetScale(1);
    });
    mShowBackRoot->SetActive(true);
    mShowBackRoot->SetScale(0);
    tween::Scale(mShowBackRoot, 1.0f, kPanelInSeconds).OnComplete(this, [this] {
        mShowBackRoot->SetScale(1);
        mShowRoot->SetActive(true);
        const Heights heights = GetHeight();
        // 490 units would take 0.27 seconds and are raised to 0.35; 900 take 0.5.
        const float seconds = std::clamp(heights.shown / kPullSpeed, kShortestPull, kLongest);
        tween::Value(this, 0, heights.shown, seconds, [this](float value) {
            SetLength(value);
        }).OnComplete(this, [this] { mAnimationState = kOpen; });
        popped_.clear();
        for (const Ref<Object> button : mVerticalGroup->children()) {
            // Shrinks the first child and not the button, so the button keeps its own scale while
            // `PopIn` brings the child back.
            if (button->activeSelf() && button->childCount() > 0) button->child(0)->SetScale(0);
        }
        tween::Value(mShowRoot, 0, -heights.all, kPopInStretch * seconds,
                     [this](float value) { PopIn(value, kPopInSeconds); });
    });
}

// `value` sweeps down from 0 to the full height, and a button pops in once the sweep is below its
// position: one at -150 waits until the value is under -150. `popped_` keeps later frames from
// starting its tween again.
void PullActivityModule::PopIn(float value, float seconds) {
    for (const Ref<Object> button : mVerticalGroup->children()) {
        if (!button->activeSelf() || button->childCount() == 0 || std::ranges::find(popped_, button) != popped_.end()) {
            continue;
        }
        if (value >= button->localPosition().y) continue;
        popped_.push_back(button);
        tween::Scale(button->child(0), 1.0f, seconds).SetEase(Ease::OutBack);
    }
}

}  // namespace quintaro
