/*
 * Lends out copies of one object and takes them back on release, making a new one only when no
 * living idle copy is left. A listener on the pool's object can end the pool along with another
 * owner.
 */
#include "core/effects/component_pool.h"

#include <utility>

#include "engine/base/lists.h"

namespace quintaro {
namespace {

class ComponentPoolListener : public Component {
public:
    void Update() override {
        if (!listenTarget) Destroy(object());
    }

    Owner listenTarget;
};

}  // namespace

REGISTER_COMPONENT(CommonPoolObj);

void CommonPoolObj::Release() {
    if (pool_) return pool_->OnRelease(this);
    Destroy(object());
}

Ref<ComponentPool> ComponentPool::Create(Ref<Object> original, std::string name, int maxSize) {
    const Ref<ComponentPool> pool = CreateObject(std::move(name))->Add<ComponentPool>();
    pool->SetBaseObj(original);
    pool->size = maxSize;
    return pool;
}

void ComponentPool::Listen(Owner target) {
    object()->GetOrAdd<ComponentPoolListener>()->listenTarget = target;
}

Ref<CommonPoolObj> ComponentPool::Take() {
    while (!_pool.empty()) {
        const Ref<CommonPoolObj> idle = _pool.front();
        _pool.pop_front();
        // An idle copy may have been destroyed meanwhile. Its empty reference is dropped and the
        // next one tried.
        if (idle) return idle;
    }
    const Ref<Object> copy = Instantiate(_baseObj);
    copy->SetActive(false);
    const Ref<CommonPoolObj> made = copy->Get<CommonPoolObj>();
    made->pool_ = this;
    return made;
}

void ComponentPool::OnRelease(Ref<CommonPoolObj> copy) {
    if (Contains(_pool, copy)) return;
    // The bound counts idle copies, not those in use: at size 30, a copy returning while 30 wait
    // is destroyed.
    if (SizeOf(_pool) >= size) return Destroy(copy->object());
    copy->object()->SetActive(false);
    copy->object()->SetParent(object());
    _pool.push_back(copy);
}

}  // namespace quintaro
