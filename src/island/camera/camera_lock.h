#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quintaro {

/// The holds on the island's camera. What owns the pointer for a while takes one under its own name: an editing tool
/// stops the camera's panning, a floating panel its zoom too. A hold lasts while its holder lives and, when taken
/// `WhileActive`, while the holder's object is active; taking a name again hands that hold to the new holder.
namespace CameraLock {
enum class Lasts { WhileAlive, WhileActive };
enum class Stops { Panning, PanningAndZoom };
void Take(std::string_view name, Ref<Component> holder, Lasts lasts, Stops stops);
void Release(std::string_view name);
/// Whether a hold that stops this is held now.
bool Held(Stops stops);
}  // namespace CameraLock

/// Whether the pointer is over a screen control that is not under `ignoreCanvas`.
namespace UIUtil {
bool IsPointerOverUI(const Object* ignoreCanvas);
/// Whether the pointer is over a screen control.
bool IsPointerOverUI();
}  // namespace UIUtil

}  // namespace quintaro
