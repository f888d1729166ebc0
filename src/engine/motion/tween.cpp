/*
 * Builds the ready-made tweens. Each function picks a target, a getter and a setter that pass
 * values as a Vec4, and starts them through Tweens::Start, which gives the Tweener to chain
 * settings on. Vectors of an object go through a Property and Parts, single floats through Number.
 * Paths, punches and shakes start such a tween and then put waypoints or a swing function into its
 * extras. The functions that kill or ask about tweens pass the question on to the run's one
 * Tweens.
 */
#include "engine/motion/tween.h"

#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"

namespace quintaro::tween {
namespace {

/// A vector of an object that can be tweened.
struct Property {
    // Plain function pointers keep a Property constexpr, so Parts can take it as a template
    // argument.
    Vec3 (*get)(Object&);
    void (*set)(Object&, Vec3);
};

constexpr Property kWorld{[](Object& o) { return o.position(); }, [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Property kLocal{[](Object& o) { return o.localPosition(); },
                          [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
// Two-part vectors are widened with a z of 0, which the setter drops again.
constexpr Property kAnchored{[](Object& o) { return Vec3(o.anchoredPosition(), 0); },
                             [](Object& o, Vec3 v) { o.SetAnchoredPosition(v); }};
constexpr Property kScale{[](Object& o) { return o.scale(); }, [](Object& o, Vec3 v) { o.SetScale(v); }};
constexpr Property kRotation{[](Object& o) { return o.rotation(); }, [](Object& o, Vec3 v) { o.SetRotation(v); }};
constexpr Property kSize{[](Object& o) { return Vec3(o.sizeDelta, 0); }, [](Object& o, Vec3 v) { o.sizeDelta = v; }};
constexpr Property kPivot{[](Object& o) { return Vec3(o.pivot, 0); }, [](Object& o, Vec3 v) { o.pivot = v; }};

/// Tweens `kCount` parts of a property from part `kFirst` on, and leaves the others to whoever else moves them.
template <const Property& kProperty, int kFirst = 0, int kCount = 3>
Tweener& Parts(Ref<Object> target, Vec3 to, float seconds) {
    // The lambdas keep a bare pointer, which is enough because the tween dies with its target.
    Object* object = &*target;
    const auto get = [object] {
        const Vec3 whole = kProperty.get(*object);
        Vec4 parts;
        // The chosen parts are packed to the front: for MoveY, slot 0 holds y.
        for (int i = 0; i < kCount; ++i) parts[i] = whole[kFirst + i];
        return parts;
    };
    const auto set = [object](Vec4 parts) {
        // Reads the vector afresh on each step, so a MoveX and a MoveY can run on one object
        // without undoing each other. With all three parts there is nothing to keep.
        Vec3 whole = kCount == 3 ? Vec3() : kProperty.get(*object);
        for (int i = 0; i < kCount; ++i) whole[kFirst + i] = parts[i];
        kProperty.set(*object, whole);
    };
    // The target has to match the packed slots. Callers that tween one part fill the whole vector
    // with the number, so slot 0 is right whichever part is meant.
    return Tweens::Start(target, seconds, Vec4(to, 0), get, set);
}

/// `number` lies in the target, and so lives as long as the tween.
Tweener& Number(Owner target, float* number, float to, float seconds) {
    // Only x carries the number; the other slots are ignored.
    return Tweens::Start(
        target, seconds, Vec4(to), [number] { return Vec4(*number); }, [number](Vec4 value) { *number = value.x; });
}

Tweener& Along(Tweener& tweener, std::vector<Vec3> waypoints, PathType type) {
    Tweens::ExtrasOf(tweener).waypoints = std::move(waypoints);
    Tweens::ExtrasOf(tweener).pathType = type;
    return tweener;
}

int SwingCount(float seconds, int vibrato) {
    // At least 2, so that a punch or shake has at least one offset between its two rests. Half a
    // second at 10 gives 5; a tenth gives 1, raised to 2.
    return std::max(2, static_cast<int>(seconds * vibrato));
}

/// Runs from rest through the offsets and back to rest.
Tweener& Swing(Tweener& tweener, std::vector<Vec3> offsets) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    Tweens::ExtrasOf(tweener).swing = [offsets = std::move(offsets)](float progress) {
        // The legs between neighbouring offsets take equal time. With 5 offsets, progress 0.6
        // gives place 2.4: the leg from offset 2 to 3, with 0.4 of its time gone.
        const float place = Clamp01(progress) * (offsets.size() - 1);
        // At progress 1 the place is the last index itself; the limit keeps from + 1 in range and
        // lands exactly on the final rest.
        const size_t from = std::min(static_cast<size_t>(place), offsets.size() - 2);
        return Vec4(Lerp(offsets[from], offsets[from + 1], Evaluate(Ease::OutQuad, place - from)), 0);
    };
    // Each leg has its own ease, so the default out-quad over the whole would distort the timing.
    return tweener.SetEase(Ease::Linear);
}

Tweener& Punch(Tweener& tweener, Vec3 punch, int swings, float elasticity) {
    std::vector<Vec3> offsets;
    // One offset fewer than swings, as the way back to rest is the last leg. A punch of 10 with 4
    // swings and elasticity 0.5 runs 0, 10, -3.75, 5, 0. With elasticity 0 the backward swings
    // stop at rest.
    for (int i = 0; i + 1 < swings; ++i) {
        const float strength = 1 - static_cast<float>(i) / swings;
        offsets.push_back(punch * strength * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Swing(tweener, std::move(offsets));
}

}  // namespace

// clang-format off
Tweener& Move(Ref<Object> o, Vec3 to, float seconds) { return Parts<kWorld>(o, to, seconds); }
// Only x and y are written, so z stays free for other tweens.
Tweener& Move(Ref<Object> o, Vec2 to, float seconds) { return Parts<kWorld, 0, 2>(o, Vec3(to, 0), seconds); }
Tweener& MoveX(Ref<Object> o, float x, float seconds) { return Parts<kWorld, 0, 1>(o, Vec3(x), seconds); }
Tweener& MoveY(Ref<Object> o, float y, float seconds) { return Parts<kWorld, 1, 1>(o, Vec3(y), seconds); }
Tweener& LocalMove(Ref<Object> o, Vec3 to, float seconds) { return Parts<kLocal>(o, to, seconds); }
Tweener& LocalMove(Ref<Object> o, Vec2 to, float seconds) { return Parts<kLocal, 0, 2>(o, Vec3(to, 0), seconds); }
Tweener& LocalMoveX(Ref<Object> o, float x, float seconds) { return Parts<kLocal, 0, 1>(o, Vec3(x), seconds); }
Tweener& LocalMoveY(Ref<Object> o, float y, float seconds) { return Parts<kLocal, 1, 1>(o, Vec3(y), seconds); }
// All three parts will do here, since z is 0 on both sides.
Tweener& AnchoredMove(Ref<Object> o, Vec2 to, float seconds) { return Parts<kAnchored>(o, Vec3(to, 0), seconds); }
Tweener& AnchoredMoveX(Ref<Object> o, float x, float seconds) { return Parts<kAnchored, 0, 1>(o, Vec3(x), seconds); }
Tweener& AnchoredMoveY(Ref<Object> o, float y, float seconds) { return Parts<kAnchored, 1, 1>(o, Vec3(y), seconds); }
Tweener& Scale(Ref<Object> o, float scale, float seconds) { return Parts<kScale>(o, Vec3(scale), seconds); }
Tweener& Scale(Ref<Object> o, Vec3 scale, float seconds) { return Parts<kScale>(o, scale, seconds); }
Tweener& ScaleX(Ref<Object> o, float scale, float seconds) { return Parts<kScale, 0, 1>(o, Vec3(scale), seconds); }
Tweener& ScaleY(Ref<Object> o, float scale, float seconds) { return Parts<kScale, 1, 1>(o, Vec3(scale), seconds); }
Tweener& Turn(Ref<Object> o, Vec3 degrees, float seconds) { return Parts<kRotation>(o, degrees, seconds); }
Tweener& Size(Ref<Object> o, Vec2 size, float seconds) { return Parts<kSize>(o, Vec3(size, 0), seconds); }
Tweener& Pivot(Ref<Object> o, Vec2 pivot, float seconds) { return Parts<kPivot>(o, Vec3(pivot, 0), seconds); }
// This tween belongs to the object; the next three belong to the graphic or image, so Kill on the
// object doesn't reach them, while KillOnObject does.
Tweener& FadeGroup(Ref<Object> o, float alpha, float seconds) { return Number(o, &o->alpha, alpha, seconds); }
Tweener& Fade(Ref<Graphic> g, float alpha, float seconds) { return Number(g, &g->colour.a, alpha, seconds); }
Tweener& Brighten(Ref<Graphic> g, float to, float seconds) { return Number(g, &g->brightness, to, seconds); }
Tweener& Fill(Ref<Image> image, float to, float seconds) { return Number(image, &image->fillAmount, to, seconds); }
// clang-format on

Tweener& MoveAlong(Ref<Object> object, std::vector<Vec3> waypoints, float seconds, PathType type) {
    // The present position only fills the place of a target; the route is in the waypoints.
    return Along(Move(object, object->position(), seconds), std::move(waypoints), type);
}

Tweener& LocalMoveAlong(Ref<Object> object, std::vector<Vec3> waypoints, float seconds, PathType type) {
    return Along(LocalMove(object, object->localPosition(), seconds), std::move(waypoints), type);
}

Tweener& Rotate(Ref<Object> object, float degrees, float seconds) {
    // Part 2 is z, so turns about x and y are left alone.
    Tweener& tweener = Parts<kRotation, 2, 1>(object, Vec3(degrees), seconds);
    Tweens::ExtrasOf(tweener).shortestTurn = true;
    return tweener;
}

Tweener& PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The empty target is just zero; the movement comes from the swing's offsets.
    return Punch(Parts<kLocal>(object, {}, seconds), punch, SwingCount(seconds, vibrato), elasticity);
}

Tweener& PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(Parts<kScale>(object, {}, seconds), punch, SwingCount(seconds, vibrato), elasticity);
}

Tweener& PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // A turn that runs meanwhile, such as one that stands a piece straight, must hold when the punch ends.
    return Punch(Parts<kRotation>(object, {}, seconds), punch, SwingCount(seconds, vibrato), elasticity).SetAdditive();
}

Tweener& ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int vibrato) {
    constexpr float kScatterDegrees = 60;
    const int swings = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    float direction = Random::Looks().Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < swings; ++i) {
        // Each swing heads roughly opposite to the one before, up to 60 degrees off: after 90
        // comes something between 210 and 330. Without the half turn, swings could bunch up on one
        // side.
        direction += 180 + Random::Looks().Range(-kScatterDegrees, kScatterDegrees);
        // The strength shrinks evenly, with 5 swings to 1, 0.8, 0.6 and 0.4 of the full one. The
        // direction has a z of 0, so any z in strength has no effect.
        offsets.push_back(strength * Vec3(DirectionOf(direction), 0) * (1 - static_cast<float>(i) / swings));
    }
    return Swing(Parts<kLocal>(object, {}, seconds), std::move(offsets));
}

// Writes all four components, alpha included, so a Fade on the same graphic at the same time would
// compete with it.
Tweener& Tint(Ref<Graphic> graphic, Colour colour, float seconds) {
    Colour* tint = &graphic->colour;
    return Tweens::Start(
        graphic, seconds, colour, [tint] { return *tint; }, [tint](Vec4 value) { *tint = value; });
}

Tweener& Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // The getter ignores the present state, so the run starts at `from` even after a delay.
    return Tweens::Start(
        target, seconds, Vec4(to), [from] { return Vec4(from); }, [set = std::move(set)](Vec4 value) { set(value.x); });
}

void Kill(Owner target, Finish finish) {
    // Compares the target itself, so tweens on an object's components go on.
    PerRun<Tweens>().Kill([target](Owner other) { return other == target; }, finish);
}

void KillOnObject(Ref<Object> object) {
    if (!object) return;
    // Owners may be empty, so each is tested before its host is asked for.
    PerRun<Tweens>().Kill([host = object.get()](Owner other) { return other && other->host() == host; }, Finish::No);
}

void KillAll() {
    // Accepts even entries without an owner, which the other two can't single out.
    PerRun<Tweens>().Kill([](Owner) { return true; }, Finish::No);
}

bool IsRunning(Owner target) {
    return PerRun<Tweens>().AnyOn(target);
}

}  // namespace quintaro::tween
