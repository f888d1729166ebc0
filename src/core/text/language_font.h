#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Marks a text that `SetFont` leaves alone.
class IgnoreLanguageFont : public Component {};

namespace Common_Expand {

/// Gives a text the current language's font.
void SetFont(Text& text);
/// The same for every active text on the object and under it.
void SetFont(Object& root);

}  // namespace Common_Expand
}  // namespace quintaro
