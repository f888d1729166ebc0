/*
 * Computes eased progress from one "in" function per family, picked by the position of the ease in
 * the enum, so the order of `Ease` and of `kInShapes` must change together.
 */
#include "engine/motion/ease.h"

#include "engine/base/math.h"

namespace quintaro {
namespace {

float OutBounce(float t) {
    constexpr float kGravity = 7.5625f, kSpan = 2.75f;
    struct Arc {
        float end, middle, floor;
    };
    // Ends and middles are in units of 1 / 2.75. For t = 0.5 the scaled time 1.375 falls in the
    // second arc, giving 0.75 + 0.0156 = 0.7656.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
    const Arc* arc = kArcs;
    while (t * kSpan > arc->end && arc->end < kSpan) ++arc;
    const float fromMiddle = t - arc->middle / kSpan;
    return kGravity * fromMiddle * fromMiddle + arc->floor;
}

/// The "in" shape of each family, in the order of `Ease`; "out" and "in-out" are mirrored from it.
constexpr float (*kInShapes[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // The ends bypass the shapes because some miss them: the exponential one gives 2^-10 at 0.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    // `InOutCubic` is 9, so its index is 8: 8 / 3 picks the third shape, and the remainder 2 means
    // in-out. At t = 0.25 it yields 0.5³ / 2 = 0.0625.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kInShapes[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace quintaro
