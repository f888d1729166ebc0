#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace quintaro {

/// Wraps `action` so that it does nothing once `owner` is gone.
///
/// The platform services keep callbacks until the outside world answers, which may be long after the screen
/// that asked has closed. Pass every callback that captures `this` through here.
template <class Owner, class Action>
auto Guarded(Owner* owner, Action action) {
    return [alive = Ref<Owner>(owner), action = std::move(action)](auto&&... args) mutable {
        if (alive) action(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace quintaro
