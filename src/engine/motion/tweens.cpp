/*
 * Moves values over time, a step a frame. `Start` and `StartTimer` append a tween to the run's
 * list, and the caller chains setters on the reference they return. From a later frame on,
 * `Tweens::Advance` steps the live, unpaused tweens: `Begin` reads the start value late, and
 * `Apply` writes the eased value through the setter. Ending a tween only marks it dead; the sweep
 * after the loop destroys it.
 */
#include "engine/motion/tweens.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"

namespace quintaro {
namespace {

/// A first waypoint this near the start is the start.
constexpr float kSamePlace = 0.01f;
constexpr float kLookAheadFraction = 0.01f;

}  // namespace

Tweener::Tweener() : bornFrame_(Time::Frame()) {}
Tweener::~Tweener() = default;

Tweener::Extras& Tweener::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

Tweener& Tweener::SetEase(Curve ease) {
    ease_ = std::move(ease);
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}

Tweener& Tweener::SetLoops(int count, LoopType type) {
    // A count of 0 would put the end at time 0, so it is taken as one pass.
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
    return *this;
}

Tweener& Tweener::From() {
    // `Begin` reads the start and settles the end just once, so `SetRelative` has to come before
    // this call to count.
    Begin();
    std::swap(from_, to_);
    set_(from_);
    return *this;
}

Tweener& Tweener::SetRelative() {
    relative_ = true;
    return *this;
}

Tweener& Tweener::SetAdditive() {
    additive_ = true;
    return SetRelative();
}

Tweener& Tweener::OnComplete(Owner owner, Callback callback) {
    completeOwner_ = owner;
    onComplete_ = std::move(callback);
    return *this;
}

Tweener& Tweener::OnUpdate(Owner owner, Callback callback) {
    extras().updateOwner = owner;
    extras().onUpdate = std::move(callback);
    return *this;
}

Tweener& Tweener::OnWaypoint(Owner owner, std::function<void(int)> callback) {
    extras().waypointOwner = owner;
    extras().onWaypoint = std::move(callback);
    return *this;
}

Tweener& Tweener::SetLookAhead() {
    extras().lookAhead = true;
    return *this;
}

void Tweener::Kill(Finish finish) {
    if (dead_) return;
    if (finish == Finish::Yes && target_ && loops_ != kForever) return Complete();
    dead_ = true;
    Expire();
}

void Tweener::Begin() {
    if (std::exchange(begun_, true) || !get_) return;
    applied_ = from_ = get_();
    if (relative_) to_ += from_;
    if (!extras_) return;
    // From 350 to 10, the remainder of -340 by 360 is 20, so the end becomes 370 and the turn goes
    // 20 degrees forward.
    if (extras_->shortestTurn && !relative_) to_.x = from_.x + std::remainder(to_.x - from_.x, 360.0f);
    if (auto& waypoints = extras_->waypoints; !waypoints.empty()) {
        if (glm::distance(waypoints.front(), Vec3(from_)) > kSamePlace) {
            waypoints.insert(waypoints.begin(), from_);
            extras_->addedWaypoints = 1;
        }
        extras_->path.emplace(waypoints, extras_->pathType);
    }
}

void Tweener::Apply(float progress) {
    if (!set_) return;
    const float eased = ease_.Evaluate(progress);
    Extras* more = extras_.get();
    Vec4 value = Lerp(from_, to_, eased);
    if (more && more->swing) value = from_ + more->swing(eased);
    if (more && more->path) value = Vec4(more->path->PointAt(eased), 0);
    // An additive tween adds only what changed since its last step, so that other changes to the
    // value survive: from 10 to 14 on a linear curve, the step from a quarter to half way adds 1.
    set_(additive_ ? get_() + value - std::exchange(applied_, value) : value);
    if (!more) return;

    if (more->path && more->lookAhead) {
        const Vec2 heading =
            more->path->PointAt(eased + kLookAheadFraction) - more->path->PointAt(eased - kLookAheadFraction);
        target_->host()->SetAngle(AngleOf(heading));
    }
    if (more->updateOwner && more->onUpdate) more->onUpdate();
    if (more->path && more->onWaypoint) {
        // Numbers count from 1 and leave out an added start. The count never goes back, so a step
        // past several waypoints reports each in turn, and later passes do not repeat them.
        const int reached = more->path->WaypointAt(eased) + 1 - more->addedWaypoints;
        while (more->waypointOwner && more->reportedWaypoints < reached) more->onWaypoint(++more->reportedWaypoints);
    }
}

void Tweener::Complete() {
    // Dead before the callback runs, so that killing the tween from there does not complete it
    // again.
    Kill();
    Begin();
    // A yoyo with an even number of passes ends where it began: 2 passes end at 0, 3 at 1.
    Apply(loopType_ == LoopType::Yoyo && loops_ % 2 == 0 ? 0 : 1);
    if (completeOwner_ && onComplete_) onComplete_();
}

void Tweener::Advance() {
    elapsed_ += Time::Delta();
    const double time = elapsed_ - delay_;
    if (time < -Time::kTolerance) return;
    if (duration_ <= 0 || (loops_ != kForever && time >= double{duration_} * loops_ - Time::kTolerance))
        return Complete();
    if (!set_) return;
    Begin();
    // With 2 seconds a pass, 3.5 seconds are 1.75 passes: the second pass at 0.75, which a yoyo
    // plays as 0.25. The tolerance lets time be just below zero, which unclamped would give a
    // progress near 1.
    const double passes = std::max(time, 0.0) / duration_;
    const auto progress = static_cast<float>(passes - std::floor(passes));
    const bool backwards = loopType_ == LoopType::Yoyo && static_cast<int64_t>(passes) % 2 == 1;
    Apply(backwards ? 1 - progress : progress);
}

Tweener& Tweens::StartTimer(Owner target, float seconds) {
    Tweener& tweener = *PerRun<Tweens>().running_.emplace_back(new Tweener);
    tweener.target_ = target;
    tweener.duration_ = seconds;
    return tweener;
}

Tweener& Tweens::Start(Owner target, float seconds, Vec4 to, std::function<Vec4()> get, std::function<void(Vec4)> set) {
    Tweener& tweener = StartTimer(*target, seconds);
    tweener.to_ = to;
    tweener.get_ = std::move(get);
    tweener.set_ = std::move(set);
    return tweener;
}

void Tweens::Advance() {
    const int64_t frame = Time::Frame();
    // A callback may start tweens and so move the list's storage: the loop goes by index, up to
    // the count at its start.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        Tweener& tweener = *running_[i];
        if (!tweener.target_) tweener.Kill();
        if (!tweener.dead_ && !tweener.paused_ && tweener.bornFrame_ != frame) Guarded([&] { tweener.Advance(); });
    }
    std::erase_if(running_, [](const auto& tweener) { return tweener->dead_; });
}

void Tweens::Kill(const std::function<bool(Owner)>& isTarget, Finish finish) {
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        if (isTarget(running_[i]->target_)) running_[i]->Kill(finish);
    }
}

bool Tweens::AnyOn(Owner target) const {
    return std::ranges::any_of(running_,
                               [&](const auto& tweener) { return !tweener->dead_ && tweener->target_ == target; });
}

void detail::AdvanceTweens() {
    PerRun<Tweens>().Advance();
}

}  // namespace quintaro
