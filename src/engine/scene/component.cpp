/*
 * Passes a component's enabled state on to the world, binds its topics' fields after its own, and
 * keeps the table that maps names to component types.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/scene/world.h"

namespace quintaro {
namespace {

// Built on first use, so a registration from another file's static initialiser finds it ready.
std::map<std::string_view, const ComponentType*>& Registry() {
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (awoken_) World::Get().Refresh(*this);
}

void Component::BindAll(Binder& binder) {
    Bind(binder);
    for (const auto& topic : topics_) topic->Bind(binder);
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool detail::RegisterType(std::string_view name, const ComponentType& type) {
    // The first type registered under a name stays; a repeat changes nothing and returns false.
    return Registry().emplace(name, &type).second;
}

}  // namespace quintaro
