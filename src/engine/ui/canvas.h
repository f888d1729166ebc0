#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Makes its object's rectangle the whole view, for children to anchor to. What lies below it ignores the camera's
/// position and z. A canvas inside another one just fills it. Its place in the drawing order is its object's.
class Canvas final : public Component {
public:
    void Prepare() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();
};

/// Cuts everything below its object, for the eye and for the pointer, to the object's rectangle.
class Mask final : public Component {};

/// Raised when the view's size has changed, after the canvases have followed it.
Signal<>& OnViewResized();

namespace detail {
/// Refits the canvases if the view's size has changed.
void FollowViewSize();
}  // namespace detail

}  // namespace quintaro
