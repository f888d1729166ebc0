/*
 * Randomises the looks and motion of small map decorations. Fish and dust draw a new size when
 * enabled, and that size then sets their pace, so the scale must be set before setSpeed or
 * InitDust reads it. Dust motion is a stack of additive tweens on the picture's own object, while
 * the cloud runs a routine that launches one crossing after another.
 */
#include "map/decorations/group_members.h"

#include "engine/engine.h"
#include "map/decorations/crossing.h"

namespace quintaro {

REGISTER_COMPONENT(fish);
REGISTER_COMPONENT(dust);
REGISTER_COMPONENT(map1_bottom_cloud);

namespace {

constexpr float kShareOfBigOnes = 0.3f;

constexpr float kDustSecondsPerTurn = 6;
constexpr float kDustDriftSeconds = 4;
constexpr float kDustBob = 150;
/// A mote of this size keeps its place in the group; smaller ones run ahead by `kDustLead` units for each step of size.
constexpr float kSteadyDustSize = 2.2f;
constexpr float kDustLead = 50;

constexpr float kCloudFirstWait = 1;
constexpr float kCloudFlightSeconds = 15;
constexpr float kCloudMargin = 1500;
constexpr float kCloudBand = 0.2f;

bool DrawsBig() {
    return Jitter(0, 1) < kShareOfBigOnes;
}

}  // namespace

void SpinForever(Ref<Object> object, float secondsPerTurn) {
    // Each loop adds a whole turn, so its restart can't be seen.
    tween::Turn(object, {0, 0, 360}, secondsPerTurn).SetAdditive().SetEase(Ease::Linear).SetLoops(kForever);
}

void Drift(Ref<Object> object, Vec2 distance, float seconds) {
    // One long tween, because a looping one would jump back to its start.
    constexpr float kRepeats = 100;
    // A distance of 60 in 4 seconds becomes 6000 in 400, at the same speed; the motion ends there.
    tween::LocalMove(object, distance * kRepeats, seconds * kRepeats).SetAdditive().SetEase(Ease::Linear);
}

void fish::OnEnable() {
    const float size = DrawsBig() ? Jitter(1.8f, 2.5f) : Jitter(0.8f, 1.2f);
    object()->SetScale(Vec3(size, size * Jitter(0.7f, 1.3f), 0));
    object()->GetInChildren<Sprite>()->colour.a = Jitter(0.7f, 1);
    setSpeed(1);
}

void fish::setSpeed(float power) {
    // A fish of width 2 plays at half speed, one of 0.8 at 1.25 times.
    Get<Animation>()->speed = power / object()->scale().x;
}

void dust::Bind(Binder& bind) {
    bind.Field("_dustSprites", _dustSprites);
    bind.Field("_dustImg", _dustImg);
}

void dust::OnEnable() {
    const bool big = DrawsBig();
    object()->SetScale(Vec3(Vec2(big ? Jitter(2, 3) : Jitter(0.8f, 1.5f)), 0));
    _dustImg->picture = _dustSprites[big ? 0 : 1];
    _dustImg->colour.a = Jitter(0.5f, 1);
    _dustImg->object()->SetLocalPosition(Vec3(0));
}

void dust::InitDust(int direction) {
    const Ref<Object> mote = _dustImg->object();
    const float size = object()->scale().x;
    // Earlier motions loop and add up, so a second call without this would pile new ones on top.
    tween::KillOnObject(mote);
    tween::Fade(_dustImg, Jitter(0.3f, 0.8f), Jitter(3, 8)).SetLoops(kForever, LoopType::Yoyo);
    // The curve is back at 0 when a loop ends, so the bob repeats without a jump.
    tween::LocalMoveY(mote, Jitter(-kDustBob, kDustBob), kDustDriftSeconds * Jitter(0.8f, 1.2f) * size)
        .SetAdditive()
        .SetEase(Curve("0:0 0.5:1~InOutSine 1:0~InOutSine"))
        .SetLoops(kForever);
    // For direction 1, a mote of size 1 drifts by -60 in 4 seconds, and one of size 3 by +40.
    Drift(mote, {-direction * (kSteadyDustSize - size) * kDustLead, 0}, kDustDriftSeconds);
    SpinForever(mote, kDustSecondsPerTurn * size);
}

void dust::AddSpeed(float seconds, float degrees) {
    tween::Turn(_dustImg->object(), {0, 0, degrees}, seconds).SetAdditive();
}

void map1_bottom_cloud::Bind(Binder& bind) {
    bind.Field("_cloudTrans", _cloudTrans);
}

void map1_bottom_cloud::OnEnable() {
    _cloudTrans->SetActive(false);
    StartRoutine(StartCloudFly());
}

Routine map1_bottom_cloud::StartCloudFly() {
    co_await Seconds(kCloudFirstWait);
    for (;;) {
        UpdateCloud();
        // The wait is 22.5 to 25.5 seconds and a flight lasts 11.25 to 22.5, so one crossing is
        // over before the next begins.
        co_await Seconds(kCloudFlightSeconds * Jitter(1.5f, 1.7f));
    }
}

void map1_bottom_cloud::UpdateCloud() {
    const Vec2 screen = Screen::ViewSize();
    // Side 1 is the right and -1 the left; in a view 1080 wide they lie at x 2040 and -2040, well
    // out of sight.
    const auto edge = [&](int side) {
        return Vec2(side * (screen.x / 2 + kCloudMargin), Jitter(0, screen.y * kCloudBand));
    };
    const Vec2 posStart = edge(1), posEnd = edge(-1);
    tween::Kill(_cloudTrans);
    _cloudTrans->SetActive(true);
    _cloudTrans->SetScale(Vec3(Vec2(Jitter(2.5f, 6)), 0));
    _cloudTrans->SetLocalPosition(posStart);
    tween::LocalMoveAlong(_cloudTrans, CrossingPath(posStart, posEnd), kCloudFlightSeconds * Jitter(0.75f, 1.5f))
        .SetEase(Ease::Linear)
        .SetLookAhead()
        .OnComplete(this, [this] { _cloudTrans->SetActive(false); });
}

}  // namespace quintaro
