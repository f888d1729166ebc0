#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/per_run.h"
#include "engine/base/signal.h"
#include "engine/motion/curve.h"
#include "engine/render/picture.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_type.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace quintaro {

/// What components and their topics have in common: an object, fields and routines.
class Behaviour : public Entity {
public:
    /// Lists the fields and actions. A subclass calls its base's `Bind` first when that has fields.
    virtual void Bind(Binder&) {}

    Ref<Object> object() const { return const_cast<Behaviour*>(this)->host(); }

    RoutineHandle StartRoutine(Routine routine, std::string_view name = {}) {
        return StartRoutineFor(this, std::move(routine), name);
    }
    void StopRoutine(std::string_view name) { StopRoutinesOf(this, name); }
    void StopAllRoutines() { StopRoutinesOf(this); }
};

/// A piece of behaviour on a scene object. The constructor only sets defaults: the object comes afterwards.
class Component : public Behaviour {
public:
    /// Runs once on a template's original, after its fields have been read.
    virtual void Prepare() {}
    /// Runs inside the call that first makes the object active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Runs once, at the beginning of a later frame, while active and enabled.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// The step in which clips advance and raise their events.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Runs at the end of the frame for a component that has woken. Everything destroyed with it is still readable.
    virtual void OnDestroy() {}

    Object* host() final { return object_; }
    const ComponentType& type() const { return *type_; }

    /// A disabled component gets no per-frame calls, is not drawn and takes no pointer; its routines go on.
    /// In a data file: "enabled": false.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool activeAndEnabled() const { return running_; }

    /// Another component of the same object; absent when there is none.
    template <class T>
    Ref<T> Get() const {
        return object_->Get<T>();
    }

    /// Lists the fields of the component and of its topics.
    void BindAll(Binder& binder);

protected:
    /// For a constructor's initialiser list: `jam(AddTopic<Jam>(*this))`.
    template <class T, class... Args>
    T& AddTopic(Args&&... args) {
        return static_cast<T&>(*topics_.emplace_back(new T(std::forward<Args>(args)...)));
    }

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<std::unique_ptr<Behaviour>> topics_;
    int64_t bornFrame_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;
    bool doomed_ = false;
};

/// One subject of a large component, with its own fields and operations. It lives as long as the component and can
/// own callbacks and routines like one. Inherit the constructor with `using Topic::Topic;`.
template <class OwnerComponent>
class Topic : public Behaviour {
public:
    Topic(OwnerComponent& owner) : owner_(owner), ownerEntity_(AsEntity(owner)) {}

    OwnerComponent& owner() const { return owner_; }
    Object* host() final { return ownerEntity_.host(); }

private:
    template <class T>
    static Entity& AsEntity(T& owner) {
        return owner;
    }

    OwnerComponent& owner_;
    Entity& ownerEntity_;
};

template <class T>
Ref<T> Object::Get() const {
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
}

namespace detail {

/// A hook that is private counts as overridden, since only an override can be.
#define QUINTARO_OVERRIDES(T, hook)                                       \
    !requires {                                                           \
        requires std::same_as<decltype(&T::hook), void (Component::*)()>; \
    }

template <class T>
ComponentType& TypeOf() {
    static ComponentType type{.create = []() -> Component* { return new T(); },
                              .steps = {QUINTARO_OVERRIDES(T, FixedUpdate), QUINTARO_OVERRIDES(T, Update),
                                        QUINTARO_OVERRIDES(T, Animate), QUINTARO_OVERRIDES(T, LateUpdate)},
                              .graphic = std::is_base_of_v<Graphic, T>};
    return type;
}

#undef QUINTARO_OVERRIDES

}  // namespace detail

template <class T>
Ref<T> Object::Add() {
    return static_cast<T*>(&Add(detail::TypeOf<T>()));
}

/// In a component's source file: lets data files name the component.
#define REGISTER_COMPONENT(T)                           \
    [[maybe_unused]] static const bool kRegistered##T = \
        ::quintaro::detail::RegisterType(#T, ::quintaro::detail::TypeOf<T>())

}  // namespace quintaro
