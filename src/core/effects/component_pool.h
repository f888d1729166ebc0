#pragma once

#include <deque>
#include <string>

#include "core/util/singletons.h"
#include "engine/scene/component.h"

namespace quintaro {

class ComponentPool;

/// The base of a component whose objects a `ComponentPool` reuses.
class CommonPoolObj : public Component {
public:
    /// Goes back to its pool; is destroyed when it has none, or the pool is gone.
    virtual void Release();

private:
    friend class ComponentPool;
    Ref<ComponentPool> pool_;
};

/// A bounded pool of copies of one object. The idle copies wait under the pool's own object and go with it.
class ComponentPool : public Component {
public:
    static constexpr int kDefaultSize = 30;

    static Ref<ComponentPool> Create(Ref<Object> original, std::string name, int maxSize = kDefaultSize);

    /// The object that is copied. It carries a `CommonPoolObj`.
    void SetBaseObj(Ref<Object> original) { _baseObj = original; }
    /// Destroys the pool once `target` is gone.
    void Listen(Owner target);

    /// The copy that has been idle longest, else a new one. It is inactive: the caller places and activates it.
    template <class T = CommonPoolObj>
    Ref<T> GetFromPool() {
        return Take().As<T>();
    }
    /// Keeps the copy for reuse, or destroys it when the pool is full. Harmless for one that is idle already.
    void OnRelease(Ref<CommonPoolObj> copy);
    void DestroyPool() { Destroy(object()); }

    /// The most idle copies kept.
    int size = kDefaultSize;

private:
    Ref<CommonPoolObj> Take();

    Ref<Object> _baseObj;
    std::deque<Ref<CommonPoolObj>> _pool;
};

/// A pool of which a scene has one, made on first use. `TPool` names its template in `kTemplatePath`.
template <class TPool>
class AMonoPool : public ComponentPool {
public:
    static Ref<TPool> instance() {
        if (!_instance) _instance = FindComponent<TPool>();
        if (!_instance) _instance = CreateObject(SimpleTypeName(typeid(TPool)))->template Add<TPool>();
        return _instance;
    }

    void Awake() override { SetBaseObj(Template(TPool::kTemplatePath).Prototype()); }

private:
    static inline Ref<TPool> _instance;
};

}  // namespace quintaro
