#pragma once

#include <array>
#include <string_view>

#include "engine/fwd.h"

namespace quintaro {

/// The per-frame calls, in the order in which a frame makes them.
enum class FrameStep { Fixed, Update, Animate, Late };
inline constexpr int kFrameStepCount = 4;

/// What the engine knows of a kind of component.
struct ComponentType {
    Component* (*create)();
    /// Which of the per-frame calls it has.
    std::array<bool, kFrameStepCount> steps;
    /// Whether it is a `Graphic`, which the scene's drawing asks of every component in every frame.
    bool graphic = false;
};

/// The type registered under `name`, or null.
const ComponentType* FindComponentType(std::string_view name);

namespace detail {
bool RegisterType(std::string_view name, const ComponentType& type);
}

}  // namespace quintaro
