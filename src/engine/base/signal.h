#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/handle.h"

namespace quintaro {

/// A list of listeners, called in the order of connecting. One that is added while the signal is being raised is not
/// called in that round, one that is removed is not called again, and an error in one does not reach the others.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Connect(Owner owner, Listener listener) { Add(owner, std::move(listener), false); }
    /// The listener is called at most once.
    void ConnectOnce(Owner owner, Listener listener) { Add(owner, std::move(listener), true); }

    void Disconnect(Owner owner) {
        for (const auto& slot : slots_) {
            if (slot->owner == owner) slot->owner = nullptr;
        }
    }
    void Clear() {
        for (const auto& slot : slots_) slot->owner = nullptr;
        slots_.clear();
    }
    bool HasListeners() const {
        for (const auto& slot : slots_) {
            if (slot->owner) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        if (slots_.empty()) return;
        const auto round = slots_;
        for (const auto& slot : round) {
            if (!slot->owner) continue;
            if (slot->once) slot->owner = nullptr;
            Guarded([&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        Owner owner;
        Listener listener;
        bool once;
    };

    void Add(Owner owner, Listener listener, bool once) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
        slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(listener), once}));
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace quintaro
