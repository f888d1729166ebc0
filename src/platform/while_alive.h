#pragma once

#include <utility>

#include "engine/base/handle.h"

namespace quintaro {

/// Wraps `action` so that it does nothing once `owner` is gone.
///
/// The platform services keep callbacks until the outside world answers, which may be long after the screen
/// that asked has closed. Pass every callback that captures `this` through here.
template <class Asker, class Action>
auto WhileAlive(Asker* owner, Action action) {
    return [alive = Ref<Asker>(owner), action = std::move(action)](auto&&... args) mutable {
        if (alive) action(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace quintaro
