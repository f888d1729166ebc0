#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/component.h"

// Ways to reach the one component of a type without being handed it.

namespace quintaro {

/// The name of a type without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

/// For a component of the scene that is looked for on first use.
template <class T>
class ANoNewSingleton : public Component {
public:
    /// Absent when no active one exists.
    static Ref<T> instance() {
        if (!_instance) _instance = FindComponent<T>();
        return _instance;
    }
    static bool IsNullInstance() { return !_instance; }

protected:
    static inline Ref<T> _instance;
};

/// The same, but one is made when there is none. It goes with its scene.
template <class T>
class ASingleton : public ANoNewSingleton<T> {
public:
    static Ref<T> instance() {
        using Base = ANoNewSingleton<T>;
        if (!Base::instance()) Base::_instance = CreateObject(SimpleTypeName(typeid(T)))->template Add<T>();
        return Base::_instance;
    }
};

/// A component that lasts for the run: the one in the scene, else a copy of the template "LevelRes/" + its type's
/// name, else a new one.
template <class T>
class Glb {
public:
    static Ref<T> Inst() {
        if (_glbInst) return _glbInst;
        _glbInst = FindComponent<T>();
        if (!_glbInst) _glbInst = Create();
        KeepAcrossScenes(_glbInst->object()->root());
        return _glbInst;
    }

private:
    static Ref<T> Create() {
        const std::string name = SimpleTypeName(typeid(T));
        const Template original("LevelRes/" + name);
        return (original.Exists() ? Instantiate(original) : CreateObject(name))->template GetOrAdd<T>();
    }

    static inline Ref<T> _glbInst;
};

/// Where a type's template lies; a type declares it as `static constexpr PathAttribute kPath`.
struct PathAttribute {
    const char* Path;
    /// Otherwise the template itself is used.
    bool NeedInstantiate = true;
    bool NoAcitve = false;
};

namespace PathSingletonLoader {

/// The active `T` of the scene, else the one of its template.
template <class T>
Ref<T> Load() {
    if (const Ref<T> found = FindComponent<T>()) return found;
    const Template original(T::kPath.Path);
    if (!T::kPath.NeedInstantiate) return original.Get<T>();
    const Ref<Object> copy = Instantiate(original);
    if (T::kPath.NoAcitve) copy->SetActive(false);
    return copy->Get<T>();
}

}  // namespace PathSingletonLoader
}  // namespace quintaro
