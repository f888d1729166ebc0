/*
 * Shows how far the player has come along the event's steps and animates the change. InitData asks
 * the level events for the step before and the step now, creates the rewards, lays out the earlier
 * state and then starts the routine that plays the gain or the loss. The routines share _befLevel
 * and _curLevel, which serve as indexes into the step arrays, so -1 has to be kept away from them.
 * CallDes breaks off whatever is running and slides the strip out.
 */
#include "screens/streak_strip.h"

#include "core/events/level_events.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kHalfMove = kMoveSeconds / 2;
constexpr float kHiddenY = -1600;
// Shorter than the slide itself, so CallDes calls back 0.2 seconds before the strip has finished
// moving.
constexpr float kLeaveSeconds = 0.3f;
constexpr float kShine = 0.5f;
constexpr float kIdleSeconds = 2;
constexpr float kSwayDegrees = 8;
constexpr float kSwayScale = 1.2f;
const Vec2 kLineSize{250, 50};
const Vec2 kEmptyLine{0, 50};
/// The gaps between a step's rewards when they rest and when they are raised, and how high they rise.
constexpr float kRestGap = 62;
constexpr float kRaisedGap = 88;
constexpr float kRaisedY = 30;

std::string_view PictureOf(ActivityRewardType type) {
    switch (type) {
        case ActivityRewardType::PreItemCol: return "ui/boosters/striped";
        case ActivityRewardType::PreItemCross: return "ui/boosters/cross";
        case ActivityRewardType::PreItemFive: return "ui/boosters/five";
        case ActivityRewardType::Step: return "ui/boosters/moves3";
        default: return "ui/icons/gift";
    }
}

// Places items evenly around the middle: three give -1, 0 and 1, two give -0.5 and 0.5. Dividing
// by a float keeps the half that an even count needs.
float OffsetInRow(int index, int count) {
    return index - (count - 1) / 2.0f;
}

}  // namespace

// Stays false when no event answers.
bool PopupCanvas_Start_Bottom::IsDue() {
    bool due = false;
    LevelEvents().stripDue(due);
    return due;
}

void PopupCanvas_Start_Bottom::Bind(Binder& bind) {
    bind.Field("_posRect", _posRect);
    bind.Field("_bgImg", _bgImg);
    bind.Field("failBackground", failBackground_);
    bind.Field("_rewardGos", _rewardGos);
    bind.Field("_effectGos", _effectGos);
    bind.Field("_fillStepImgs", _fillStepImgs);
    bind.Field("_fillLineImgs", _fillLineImgs);
}

void PopupCanvas_Start_Bottom::InitData(BottomActivityType type) {
    object()->SetActive(true);
    StripSteps steps{.onStart = type == BottomActivityType::Start, .steps = kSteps};
    LevelEvents().stripSteps(steps);
    _befLevel = steps.before;
    _curLevel = steps.current;
    // The rewards must exist before ShineFrom runs, since it looks for the images under each step.
    CreateRewards(steps.rewards);

    if (type == BottomActivityType::Fail) {
        _bgImg->picture = failBackground_;
        LayOut(_befLevel + 1);
        ShineFrom(_befLevel + 1);
        // Steps up to _befLevel were already won, so their rewards start hidden; coFailMove brings
        // them back. If nothing was lost the strip only slides in.
        StartRoutine(_curLevel < _befLevel ? coFailMove() : SlideIn());
    } else if (type == BottomActivityType::Start && _befLevel < _curLevel) {
        // Lays out the old state for coStartMove to change. Going from step 0 to step 1, mark 0 is
        // lit, no line is, all four rewards show, and those of steps 2 and 3 shine.
        LayOut(_befLevel);
        ShineFrom(_curLevel + 1);
        StartRoutine(coStartMove());
    } else if (type == BottomActivityType::Start) {
        ShowUnchanged();
    }
}

void PopupCanvas_Start_Bottom::CreateRewards(const std::vector<std::vector<ActivityRewardType>>& steps) {
    // Steps beyond the fourth have no place on the strip and are ignored.
    for (int step = 0; step < std::min(kSteps, SizeOf(steps)); ++step) {
        const std::vector<ActivityRewardType>& rewards = steps[step];
        for (int i = 0; i < SizeOf(rewards); ++i) {
            const Ref<Object> item = Instantiate(Template("LevelRes/Screens/StreakReward"), _rewardGos[step]);
            item->Get<Image>()->picture = Picture(PictureOf(rewards[i]));
            item->SetAnchoredPosition({kRestGap * OffsetInRow(i, SizeOf(rewards)), 0});
        }
    }
}

void PopupCanvas_Start_Bottom::LayOut(int firstReward) {
    for (int step = 0; step < kSteps; ++step) {
        if (step < SizeOf(_fillLineImgs)) _fillLineImgs[step]->SetActive(step < _befLevel);
        _fillStepImgs[step]->object()->SetActive(step <= _befLevel);
        _rewardGos[step]->SetActive(step >= firstReward);
    }
}

void PopupCanvas_Start_Bottom::ShowUnchanged() {
    // LayOut goes by _befLevel, which can be higher than the present step here, so the two are
    // made equal first.
    _befLevel = _curLevel;
    LayOut(_befLevel);
    ShineFrom(_curLevel + 1);
    StartRoutine(SlideIn());
    // With no step reached there is no reward to raise, and -1 must not be used as an index.
    if (_curLevel < 0) return;
    Raise(kHalfMove);
    Sway(_curLevel, kIdleSeconds, kForever);
    delayCall(this, kHalfMove, [this] { ShowEffect(); });
}

Routine PopupCanvas_Start_Bottom::SlideIn() {
    tween::AnchoredMoveY(_posRect, 0, kMoveSeconds).SetEase(Ease::OutCubic);
    // The tween runs by itself; the wait lasts just as long, so a routine that awaits this goes on
    // once the strip is in place.
    co_await Seconds(kMoveSeconds);
}

// Plays each part after the one before. From step 0 to step 1: slide in until 0.5 seconds, old
// reward gone at 1, line filled at 1.5, mark filled at 2 with the effect and the raise, and
// swaying from 2.5. InitData starts it only for a gain, so _curLevel is a real step by then.
Routine PopupCanvas_Start_Bottom::coStartMove() {
    co_await SlideIn();
    if (_befLevel >= 0) {
        tween::Scale(_rewardGos[_befLevel], 0.0f, kMoveSeconds);
        tween::FadeGroup(_rewardGos[_befLevel], 0, kMoveSeconds);
        co_await Seconds(kMoveSeconds);
    }
    // Step 0 has no line leading to it.
    if (_curLevel > 0) {
        const Ref<Object> line = _fillLineImgs[_curLevel - 1];
        line->sizeDelta = kEmptyLine;
        line->SetActive(true);
        tween::Size(line, kLineSize, kMoveSeconds);
        co_await Seconds(kMoveSeconds);
    }
    const Ref<Image> mark = _fillStepImgs[_curLevel];
    mark->fillAmount = 0;
    mark->object()->SetActive(true);
    tween::Fill(mark, 1, kMoveSeconds);
    co_await Seconds(kMoveSeconds);
    ShowEffect();
    Raise(kHalfMove);
    co_await Seconds(kMoveSeconds);
    Sway(_curLevel, kIdleSeconds, kForever);
}

// Empties the steps backwards from _befLevel to 0. Each takes half a second for its mark, with the
// reward popping up halfway, and another half for the line behind it. With _befLevel 1 the whole
// lasts two seconds, slide included.
Routine PopupCanvas_Start_Bottom::coFailMove() {
    co_await SlideIn();
    for (int step = _befLevel; step >= 0; --step) {
        tween::Fill(_fillStepImgs[step], 0, kMoveSeconds);
        co_await Seconds(kHalfMove);
        _rewardGos[step]->SetActive(true);
        tween::Scale(_rewardGos[step], 0.0f, kHalfMove).From().SetEase(Ease::OutBack);
        ShineFrom(step);
        Sway(step, kHalfMove, 1);
        co_await Seconds(kHalfMove);
        // No line leads to step 0, and the index below would be -1.
        if (step == 0) break;
        tween::Size(_fillLineImgs[step - 1], kEmptyLine, kMoveSeconds);
        co_await Seconds(kMoveSeconds);
    }
}

void PopupCanvas_Start_Bottom::ShowEffect() {
    _effectGos[_curLevel]->SetActive(true);
}

// Widens the row and lifts it: two rewards move from x -31 and 31 to -44 and 44, at y 30. It
// counts all children of the step, so anything else placed there would take up a place in the row.
void PopupCanvas_Start_Bottom::Raise(float seconds) const {
    const auto items = _rewardGos[_curLevel]->children();
    for (int i = 0; i < SizeOf(items); ++i) {
        const Vec2 raised{kRaisedGap * OffsetInRow(i, SizeOf(items)), kRaisedY};
        tween::AnchoredMove(items[i], raised, seconds).SetEase(Ease::OutBack);
    }
}

/// Restarts the shine of all of them, so that they pulse together.
void PopupCanvas_Start_Bottom::ShineFrom(int step) const {
    const Curve pulse("0:0 0.5:1 1:0");
    for (; step < kSteps; ++step) {
        for (const Ref<Image> item : _rewardGos[step]->GetAllInChildren<Image>()) {
            // Without this the old endless tween would go on pulling at the same brightness. The
            // reset then gives every item the same starting point.
            tween::Kill(item);
            item->brightness = 0;
            tween::Brighten(item, kShine, kIdleSeconds).SetEase(pulse).SetLoops(kForever);
        }
    }
}

// Each item turns to 8 degrees at a quarter of the time and to -8 at three quarters, and is
// largest at the middle. Both curves end where they began, so repeats join without a jump.
void PopupCanvas_Start_Bottom::Sway(int step, float seconds, int loops) const {
    for (const Ref<Object> item : _rewardGos[step]->children()) {
        tween::Rotate(item, kSwayDegrees, seconds).SetEase(Curve("0:0 0.25:1 0.75:-1 1:0")).SetLoops(loops);
        tween::Scale(item, kSwayScale, seconds).SetEase(Curve("0:0 0.5:1 1:0")).SetLoops(loops);
    }
}

void PopupCanvas_Start_Bottom::CallDes(Callback onFinished) {
    StopParticles(object());
    // Stops an entry that is still playing, and the next line its slide, which would otherwise
    // move the same position against the way out.
    StopAllRoutines();
    tween::Kill(_posRect);
    tween::AnchoredMoveY(_posRect, kHiddenY, kMoveSeconds).SetEase(Ease::InQuad);
    delayCall(this, kLeaveSeconds, std::move(onFinished));
}

REGISTER_COMPONENT(PopupCanvas_Start_Bottom);

}  // namespace quintaro
