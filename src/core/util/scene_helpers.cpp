/*
 * Adjusts scene objects, colours and vectors in single steps. The only state kept here is the
 * shaken camera, held per run with its resting place, to which ShakeCamera returns it before each
 * new shake.
 */
#include "core/util/scene_helpers.h"

#include <algorithm>

#include "core/util/constants.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace quintaro {
namespace {

struct ShakenCamera {
    Ref<Object> object;
    Vec3 restingPlace;
};

}  // namespace

void M_Functions::SetItemLayer(Ref<Object> piece, float y) {
    if (piece) piece->SetDepth(y - MaxRow);
}

int M_Functions::GetSafeAreaHeight() {
    return static_cast<int>(Screen::WindowPixels().y - Screen::Viewport().size().y);
}

void M_Functions::ShakeCamera(float power) {
    constexpr float kSeconds = 0.5f;
    constexpr int kVibrato = 18;
    if (!Camera::Main) return;

    ShakenCamera& camera = PerRun<ShakenCamera>();
    // The position is read only when no camera is remembered; reading it during a shake would
    // store a displaced place as the resting one.
    if (!camera.object) camera = {Camera::Main->object(), Camera::Main->object()->position()};
    // The running shake must end before the camera is put back, or it could go on moving it;
    // starting from rest keeps quick successive shakes from adding up to a drift.
    tween::Kill(camera.object);
    camera.object->SetPosition(camera.restingPlace);
    // A power of 1 gives a strength of 25, and a power of 0 still gives 15.
    const float strength = 10 * power + 15;
    tween::ShakePosition(camera.object, {strength, strength, 0}, kSeconds, kVibrato).SetEase(Ease::OutSine);
}

namespace Common_Expand {

Vec2 rotate(Vec2 vector, float degrees) {
    // `turn` holds the cosine and sine of the angle: (1, 0) turned by 90 degrees gives (0, 1).
    const Vec2 turn = DirectionOf(degrees);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

Vec3 rotateZ(Vec3 vector, float degrees) {
    return {rotate(Vec2(vector), degrees), vector.z};
}

void parseWithoutA(Colour colour, Colour& target) {
    constexpr float kBlack = 0.005f;
    // Black means that the largest channel is below 0.005; `target` then keeps its old colour.
    if (std::max({colour.r, colour.g, colour.b}) >= kBlack) target = {Vec3(colour), target.a};
}

void setLabel(Ref<Object> object, std::string_view childPath, const std::string& text) {
    const Ref<Object> child = object->Find(childPath);
    if (!child) return;
    if (const Ref<Text> label = child->Get<Text>()) label->SetText(text);
}

void setChildrenActive(Ref<Object> object, bool active) {
    for (const Ref<Object> child : object->children()) child->SetActive(active);
}

}  // namespace Common_Expand
}  // namespace quintaro
