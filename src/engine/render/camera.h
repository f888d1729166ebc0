#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The size for which screens are laid out, in units.
inline const Vec2 kLayoutSize{1536, 2730};

/// Says what part of the world is seen. A scene has at most one; without one the view is centred on the origin.
/// Moving its object moves everything but the canvases. Field: "leastView".
class Camera final : public Component {
public:
    static inline Ref<Camera> Main;

    void Bind(Binder& bind) override;
    void OnEnable() override;

    /// The view holds this much, and more along one axis where the screen's shape asks for it.
    Vec2 leastView = kLayoutSize;
};

/// The picture on the screen. One unit of the world is one unit of every canvas, with the origin in the middle.
namespace Screen {

/// The window's size in pixels.
Vec2 WindowPixels();
void SetWindowPixels(Vec2 size);
/// The part of the window that shows the game, from the top left: all of it between the aspects 9:21 and 3:4.
Rect Viewport();
/// Width over height of the viewport.
float Aspect();
/// What the viewport shows, in units: 1536 by 2730 at 9:16, taller on a narrow screen and wider on a broad one.
Vec2 ViewSize();

/// Window pixels for a unit of the view.
float PixelsPerUnit();
/// Between window pixels and canvas units.
Vec2 PixelToView(Vec2 pixel);
Vec2 ViewToPixel(Vec2 point);
/// Add this to a point of the view to get the point of the world that is seen there.
Vec2 CameraOffset();

}  // namespace Screen

}  // namespace quintaro
