/*
 * Draws sprays without storing their particles. `Play` fixes a seed, a start and a stop time;
 * `Draw` works out from the clock which indices may be alive, and `DrawParticle` rebuilds each
 * from the seed and its index. Burst particles count down from -1, those of the steady stream up
 * from 0. With a trail, a routine also records where the object was, so that particles stay where
 * they were born.
 */
#include "engine/render/particles.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/draw_list.h"

namespace quintaro {

REGISTER_COMPONENT(Particles);

namespace {

constexpr float kFadeBegins = 2.0f / 3;
// Stands for no end, so that comparisons and `std::min` need no special case.
constexpr double kNever = std::numeric_limits<double>::max();

/// Thins the bursts of a moment in which very many go off: nobody could tell their particles apart.
class Crowd {
public:
    /// How many of a burst's particles to show.
    int Admit(int burst) {
        const double now = Time::Game();
        // The count drains with time, not below 0, so a full 400 is gone in about 0.27 seconds.
        // Bursts at the same moment drain nothing between them.
        recent_ = std::max(recent_ - (now - std::exchange(lastTime_, now)) * kLeavingPerSecond, 0.0);
        // Rounded up, so a thinned burst keeps at least one particle: 10 become 3, and 1 stays 1.
        // A burst that finds room is shown whole, even if it overshoots the room.
        const int shown = recent_ < kRoom ? burst : (burst + kThinning - 1) / kThinning;
        recent_ += shown;
        return shown;
    }

private:
    static constexpr double kRoom = 400;
    static constexpr double kLeavingPerSecond = 1500;
    static constexpr int kThinning = 4;

    double recent_ = 0;
    double lastTime_ = 0;
};

}  // namespace

void Particles::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("pictures", pictures);
    bind.Field("colours", colours_);
    bind.Field("burst", burst_);
    bind.Field("rate", rate_);
    bind.Field("duration", duration_);
    bind.Field("delay", delay_);
    bind.Field("life", life_);
    bind.Field("speed", speed_);
    bind.Field("direction", direction_);
    bind.Field("radius", radius_);
    bind.Field("box", box_);
    bind.Field("gravity", gravity_);
    bind.Field("drag", drag_);
    bind.Field("size", size_);
    bind.Field("angle", angle_);
    bind.Field("spin", spin_);
    bind.Field("sizeOverLife", sizeOverLife_);
    bind.Field("alphaOverLife", alphaOverLife_);
    bind.Field("align", align_);
    bind.Field("trail", trail_);
    bind.Field("prewarm", prewarm_);
    bind.Field("autoPlay", autoPlay_);
}

void Particles::OnEnable() {
    autoPlay_ ? Play() : Clear();
}

void Particles::Play() {
    // Also stops an earlier trail routine, or two would record into the same list.
    Clear();
    playing_ = true;
    seed_ = Random::Looks().Next();
    burstShown_ = PerRun<Crowd>().Admit(burst_);
    // Prewarming moves the start back by the longest life, so the stream is already full when the
    // delay ends: at time 10 with lives up to 2 and no delay, it starts at 8. The duration counts
    // from this earlier start.
    startTime_ = Time::Game() + delay_ - (prewarm_ ? life_.y : 0);
    stopTime_ = duration_ > 0 ? startTime_ + duration_ : kNever;
    if (trail_) StartRoutine(RecordTrail());
}

void Particles::StopEmitting() {
    // The minimum keeps an earlier stop: a second call does not lengthen the emission.
    stopTime_ = std::min(stopTime_, Time::Game());
}

bool Particles::emitting() const {
    // Already true during the delay.
    return playing_ && Time::Game() < stopTime_;
}

void Particles::Clear() {
    playing_ = false;
    trailPoints_.clear();
    if (trail_) StopAllRoutines();
}

Routine Particles::RecordTrail() {
    do {
        // The loop tests the time after recording, so the last point lies past the stop and the
        // last particles born still have a point on either side.
        co_await EndOfFrame();
        trailPoints_.push_back({Time::Game(), object()->position()});
        // One point in and at most one out each frame. The extra step keeps a point from before
        // the oldest living particle's birth.
        if (trailPoints_.front().time < Time::Game() - life_.y - Time::kStep) trailPoints_.pop_front();
    } while (Time::Game() <= stopTime_);
}

Vec2 Particles::TrailOffsetAt(double time) const {
    if (trailPoints_.empty()) return {};
    // Finds the first point later than `time`, which relies on the points being in order of time.
    // Before the first or after the last, the nearest point is used as it is.
    const auto next = std::ranges::upper_bound(trailPoints_, time, {}, &TrailPoint::time);
    const TrailPoint& from = next == trailPoints_.begin() ? *next : *(next - 1);
    const bool between = next != trailPoints_.begin() && next != trailPoints_.end();
    const Vec3 place =
        between ? Lerp(from.position, next->position, static_cast<float>((time - from.time) / (next->time - from.time)))
                : from.position;
    // Particles are placed in the object's own space, so the recorded world place is converted
    // with the object's present transform at each draw.
    return object()->WorldToLocal(place);
}

void Particles::Draw(DrawList& list) const {
    const double now = Time::Game();
    // The last test holds during the delay, and for good when emission was stopped before the
    // start.
    if (!playing_ || pictures.empty() || std::min(now, stopTime_) < startTime_) return;
    for (int i = 0; i < burstShown_ && now - startTime_ < life_.y; ++i) DrawParticle(list, -1 - i, startTime_);
    if (rate_ <= 0) return;
    // Particle i is born i / rate after the start. At rate 10, lives up to 0.5 and 2 seconds in,
    // 15 to 20 are tried; any already dead is dropped in `DrawParticle`.
    const int first = static_cast<int>(std::max(now - life_.y - startTime_, 0.0) * rate_);
    const int last = static_cast<int>((std::min(now, stopTime_) - startTime_) * rate_);
    for (int i = first; i <= last; ++i) DrawParticle(list, i, startTime_ + i / double{rate_});
}

void Particles::DrawParticle(DrawList& list, int index, double born) const {
    // The same seed and index give the same numbers every frame, so a particle keeps its looks.
    // The order of the draws below matters: one put in between changes all that follow.
    RandomSource chance(uint64_t{seed_} << 32 | static_cast<uint32_t>(index));
    const auto draw = [&](Vec2 range) { return chance.Range(range.x, range.y); };
    const auto age = static_cast<float>(Time::Game() - born);
    const float lived = age / draw(life_);
    // Written this way round to reject NaN too, which a life of 0 gives at age 0.
    if (!(lived < 1)) return;

    // A burst is spread evenly over its directions, which reads better than pure chance.
    const float share = index < 0 ? (-1 - index + chance.Value()) / burstShown_ : chance.Value();
    // Particle -2 in a burst of 4 has a share from 0.25 to 0.5: with directions 0 to 360 it heads
    // between 90 and 180.
    const Vec2 heading = DirectionOf(Lerp(direction_.x, direction_.y, share));
    const float speed = draw(speed_), slowing = std::exp(-drag_ * age);
    // The distance under a speed that decays exponentially; without drag the formula would divide
    // by zero. Drag 2 at age 1 gives 0.43 of the speed.
    const float flown = speed * (drag_ > 0 ? (1 - slowing) / drag_ : age);
    const Vec2 inBox{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Vec2 position =
        heading * (draw(radius_) + flown) + inBox * box_ + gravity_ * (age * age / 2) + TrailOffsetAt(born);

    // Matches the position's formula: drag slows the heading's part but not gravity's. A velocity
    // of zero has no angle, so the heading stands in below.
    const Vec2 velocity = heading * speed * slowing + gravity_ * age;
    float angle = draw(angle_) + (align_ ? AngleOf(velocity == Vec2(0) ? heading : velocity) : 0);
    angle += draw(spin_) * age;
    const float size = draw(size_) * (sizeOverLife_ ? sizeOverLife_->Evaluate(lived) : 1);
    Colour tint = colours_.empty() ? colour : colour * colours_[chance.Range(0, SizeOf(colours_))];
    // Without a curve, alpha is full for two thirds of the life and then falls evenly: at 0.9 it
    // is 0.3.
    tint.a *= alphaOverLife_ ? alphaOverLife_->Evaluate(lived) : Clamp01((1 - lived) / (1 - kFadeBegins));
    list.AddPicture(pictures[chance.Range(0, SizeOf(pictures))], Affine::Of(position, angle, Vec2(size)),
                    PaintOf(*this, tint));
}

void StopParticles(Ref<Object> object) {
    if (!object) return;
    for (const Ref<Particles> spray : object->GetAllInChildren<Particles>()) spray->StopEmitting();
}

}  // namespace quintaro
