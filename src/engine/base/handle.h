#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/fwd.h"

namespace quintaro {

class Entity;

using Callback = std::function<void()>;

namespace detail {

struct HandleSlot {
    Entity* entity;
    uint32_t generation;
};

/// Slot 0 is never given out, so a zeroed handle is absent.
extern HandleSlot* handleSlots;

[[noreturn]] void FailDeadHandle(bool wasEverSet);

}  // namespace detail

/// What every `Ref` is, whatever it points at.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    Entity* entity() const {
        const detail::HandleSlot& slot = detail::handleSlots[index];
        return slot.generation == generation ? slot.entity : nullptr;
    }
    explicit operator bool() const { return entity() != nullptr; }

    /// A number that no other entity has had or will have, readable after the entity has gone.
    uint64_t id() const { return uint64_t{generation} << 32 | index; }
};

/// Two handles are equal when they were taken from the same entity, living or not.
inline bool operator==(const Handle& a, const Handle& b) {
    return a.id() == b.id();
}

/// Anything that can be kept by a `Ref` and can own callbacks.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle handle() const { return handle_; }

    /// The scene object with which this is activated and deactivated, if there is one.
    virtual Object* host() { return nullptr; }

    /// Makes every handle to this test false from now on.
    void Expire();

private:
    Handle handle_;
};

/// A weak handle: it tests false once its entity is destroyed, and `->` then throws.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, const T*> Ref(U* entity) : Handle(entity ? entity->handle() : Handle{}) {}
    template <class U>
    requires(!std::derived_from<U, Handle> && std::convertible_to<U*, const T*>) Ref(U& entity)
        : Handle(entity.handle()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Handle(other) {}

    /// Null when absent. Never keep the pointer beyond the frame.
    T* get() const { return static_cast<T*>(entity()); }
    T* operator->() const {
        Entity* found = entity();
        if (!found) detail::FailDeadHandle(index != 0);
        return static_cast<T*>(found);
    }
    T& operator*() const { return *operator->(); }

    /// The same entity as another type; absent when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(entity());
    }
};

/// Whoever a callback belongs to: `this`, or a handle. The callback is dropped with its owner.
using Owner = Ref<Entity>;

/// An owner that lasts as long as the game runs, for work that must outlive its screen.
Owner LastingOwner();

}  // namespace quintaro
