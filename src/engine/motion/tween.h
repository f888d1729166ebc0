#pragma once

#include <functional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/motion/curve.h"
#include "engine/motion/path.h"

namespace quintaro {

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Whether a killed tween first jumps to its end and calls back.
enum class Finish { No, Yes };

/// One running change of a value, set up by chained calls and kept, if at all, as `Ref<Tweener>`. It first advances in
/// the frame after the one that made it, reads its start value when its delay is over, ends exactly on its target
/// (with a curve as ease, on the curve's last value) and dies silently with its target. The ease is out-quad unless
/// set.
class Tweener final : public Entity {
public:
    Tweener& SetEase(Curve ease);
    Tweener& SetDelay(float seconds);
    Tweener& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Jumps to the given value at once and runs back to the present one.
    Tweener& From();
    /// The given value is an offset from the start.
    Tweener& SetRelative();
    /// Like `SetRelative`, but adds each frame's change to whatever else moves the value.
    Tweener& SetAdditive();
    /// A tween has one callback of each kind, dropped with its owner.
    Tweener& OnComplete(Owner owner, Callback callback);
    Tweener& OnUpdate(Owner owner, Callback callback);
    /// Of a path: called with 1 for the first waypoint given, 2 for the second, and so on.
    Tweener& OnWaypoint(Owner owner, std::function<void(int)> callback);
    /// Of a path: turns the object's x axis along the way.
    Tweener& SetLookAhead();

    void SetPaused(bool paused) { paused_ = paused; }
    void Kill(Finish finish = Finish::No);

private:
    friend class Tweens;

    struct Extras;

    Tweener();
    Extras& extras();
    void Begin();
    void Advance();
    void Apply(float progress);
    void Complete();

public:
    ~Tweener() override;

private:
    Owner target_;
    std::function<Vec4()> get_;
    std::function<void(Vec4)> set_;
    Vec4 from_;
    Vec4 to_;
    Vec4 applied_;
    Curve ease_{Ease::OutQuad};
    double elapsed_ = 0;
    float duration_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    int64_t bornFrame_ = 0;
    bool begun_ = false;
    bool relative_ = false;
    bool additive_ = false;
    bool paused_ = false;
    bool dead_ = false;
    Owner completeOwner_;
    Callback onComplete_;
    std::unique_ptr<Extras> extras_;
};

/// Starting a tween on an absent target throws. Moves to a `Vec2` leave z alone.
namespace tween {

Tweener& Move(Ref<Object> object, Vec3 worldPosition, float seconds);
Tweener& Move(Ref<Object> object, Vec2 worldPosition, float seconds);
Tweener& MoveX(Ref<Object> object, float x, float seconds);
Tweener& MoveY(Ref<Object> object, float y, float seconds);
Tweener& LocalMove(Ref<Object> object, Vec3 position, float seconds);
Tweener& LocalMove(Ref<Object> object, Vec2 position, float seconds);
Tweener& LocalMoveX(Ref<Object> object, float x, float seconds);
Tweener& LocalMoveY(Ref<Object> object, float y, float seconds);
Tweener& AnchoredMove(Ref<Object> object, Vec2 position, float seconds);
Tweener& AnchoredMoveX(Ref<Object> object, float x, float seconds);
Tweener& AnchoredMoveY(Ref<Object> object, float y, float seconds);

/// From where the object stands through the waypoints; the first may equal that place.
Tweener& MoveAlong(Ref<Object> object, std::vector<Vec3> waypoints, float seconds,
                   PathType type = PathType::CatmullRom);
Tweener& LocalMoveAlong(Ref<Object> object, std::vector<Vec3> waypoints, float seconds,
                        PathType type = PathType::CatmullRom);

Tweener& Scale(Ref<Object> object, float scale, float seconds);
Tweener& Scale(Ref<Object> object, Vec3 scale, float seconds);
Tweener& ScaleX(Ref<Object> object, float scale, float seconds);
Tweener& ScaleY(Ref<Object> object, float scale, float seconds);
/// About z, the shortest way round.
Tweener& Rotate(Ref<Object> object, float degrees, float seconds);
/// To exactly these local angles, however many turns that takes.
Tweener& Turn(Ref<Object> object, Vec3 degrees, float seconds);
Tweener& Size(Ref<Object> object, Vec2 sizeDelta, float seconds);
Tweener& Pivot(Ref<Object> object, Vec2 pivot, float seconds);

/// Swings out by `punch` and dies down to the start. `vibrato` is swings a second; `elasticity` how far they go back.
Tweener& PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tweener& PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Adds its swing to whatever else turns the object meanwhile, and gives back all it turned.
Tweener& PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tweener& ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int vibrato = 10);

/// The opacity of the object and all below it.
Tweener& FadeGroup(Ref<Object> object, float alpha, float seconds);
/// These have the graphic, not its object, as their target.
Tweener& Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tweener& Tint(Ref<Graphic> graphic, Colour colour, float seconds);
Tweener& Brighten(Ref<Graphic> graphic, float brightness, float seconds);
Tweener& Fill(Ref<Image> image, float amount, float seconds);

/// Hands every step of a number to `set`, for as long as `target` lives.
Tweener& Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

/// Kills the tweens that have exactly this target.
void Kill(Owner target, Finish finish = Finish::No);
/// Kills the tweens of the object and of its components.
void KillOnObject(Ref<Object> object);
/// Kills every tween and every delay in seconds, without callbacks.
void KillAll();
bool IsRunning(Owner target);

}  // namespace tween

namespace detail {
void AdvanceTweens();
}

}  // namespace quintaro
