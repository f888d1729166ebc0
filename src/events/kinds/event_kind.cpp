#include "events/kinds/event_kind.h"

#include <map>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace quintaro {
namespace {

/// Filled before the first run and never changed after, like the table of components.
std::map<std::string, EventKind, std::less<>>& Registry() {
    static std::map<std::string, EventKind, std::less<>> kinds;
    return kinds;
}

}  // namespace

bool RegisterEventKind(std::string_view name, EventKind kind) {
    const bool added = Registry().emplace(std::string(name), kind).second;
    if (!added) Log::Error("The event kind {} is registered twice", name);
    return added;
}

std::vector<std::string_view> EventKindNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, kind] : Registry()) names.push_back(name);
    return names;
}

const EventKind* FindEventKind(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

const EventKind* FindEventKind(ActivityName kind) {
    return FindEventKind(EnumName(kind));
}

const EventKind* FindKindWithButton(SpecialBtnType type) {
    for (const auto& [name, kind] : Registry()) {
        if (kind.button && kind.button->type == type) return &kind;
    }
    return nullptr;
}

}  // namespace quintaro
