/*
 * Works out which part of the window shows the game and how its pixels map to view units.
 * Everything is derived anew from the window's size and the enabled camera's least view, so
 * nothing needs updating when either changes.
 */
#include "engine/render/camera.h"

#include "engine/ui/canvas.h"

namespace quintaro {

REGISTER_COMPONENT(Camera);

namespace {

constexpr float kNarrowestAspect = 9.0f / 21;
constexpr float kBroadestAspect = 3.0f / 4;

struct Window {
    Vec2 pixels{1080, 1920};
};

}  // namespace

void Camera::Bind(Binder& bind) {
    bind.Field("leastView", leastView);
}

void Camera::OnEnable() {
    Main = this;
}

Vec2 Screen::WindowPixels() {
    return PerRun<Window>().pixels;
}

void Screen::SetWindowPixels(Vec2 size) {
    // Never zero, since the aspect and the conversions divide by sizes derived from it.
    PerRun<Window>().pixels = glm::max(size, Vec2(2));
}

Rect Screen::Viewport() {
    const Vec2 window = WindowPixels();
    // A window of 1920 by 1080 is too broad: the width is cut to 810, with bars of 555 at the
    // sides.
    const Vec2 size = glm::ceil(glm::min(window, Vec2(window.y * kBroadestAspect, window.x / kNarrowestAspect)));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}

float Screen::Aspect() {
    const Vec2 size = Viewport().size();
    return size.x / size.y;
}

Vec2 Screen::ViewSize() {
    const Vec2 least = Camera::Main ? Camera::Main->leastView : kLayoutSize;
    const float aspect = Aspect();
    // At 3:4 the layout size grows to 2047.5 by 2730, at 9:21 to 1536 by 3584.
    return glm::max(least, Vec2(least.y * aspect, least.x / aspect));
}

float Screen::PixelsPerUnit() {
    return Viewport().size().x / ViewSize().x;
}

Vec2 Screen::PixelToView(Vec2 pixel) {
    const Rect viewport = Viewport();
    return (pixel - viewport.centre()) / viewport.size() * ViewSize() * Vec2(1, -1);
}

Vec2 Screen::ViewToPixel(Vec2 point) {
    const Rect viewport = Viewport();
    return viewport.centre() + point * Vec2(1, -1) / ViewSize() * viewport.size();
}

Vec2 Screen::CameraOffset() {
    return Camera::Main ? Vec2(Camera::Main->object()->position()) : Vec2();
}

}  // namespace quintaro
