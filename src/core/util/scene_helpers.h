#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro::M_Functions {

/// Puts a piece at the depth of row `y`, so that lower rows draw in front. Nothing for an absent object.
void SetItemLayer(Ref<Object> piece, float y);
/// The pixels of screen height that lie outside the safe area.
int GetSafeAreaHeight();
/// Shakes the main camera for half a second, from its resting place.
void ShakeCamera(float power);

}  // namespace quintaro::M_Functions

namespace quintaro::Common_Expand {

/// Counter-clockwise, in degrees.
Vec2 rotate(Vec2 vector, float degrees);
Vec3 rotateZ(Vec3 vector, float degrees);
/// Copies red, green and blue into `target` and keeps its alpha, unless `colour` is black.
void parseWithoutA(Colour colour, Colour& target);
/// Sets the text of the child at that path; nothing when there is no such label.
void setLabel(Ref<Object> object, std::string_view childPath, const std::string& text);
void setChildrenActive(Ref<Object> object, bool active);

}  // namespace quintaro::Common_Expand
