/*
 * Keeps the table of event kinds, keyed by name, and answers the lookups on it. RegisterEventKind
 * stores a kind under its name and gives its map button, if it has one, a type of its own; the
 * other functions search by name, number, button type or flight target. The kinds and names they
 * hand out point into the table, where no entry is removed, so callers can hold on to them.
 */
#include "events/kinds/event_kind.h"

#include <map>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace quintaro {
namespace {

struct Entry {
    EventKind kind;
    ActivityName number;
    /// The kind's own copy of its button, whose type is given here.
    std::optional<EventKind::MapButton> button;
    std::string name;
};

/// Filled before the first run and never changed after, like the table of components.
std::map<std::string, Entry, std::less<>>& Registry() {
    // A static inside the function is built on first use, so registrations made by statics of
    // other sources find it ready whatever their order.
    static std::map<std::string, Entry, std::less<>> kinds;
    return kinds;
}

/// The buttons of the kinds take their types from 1000 on.
constexpr int kFirstAdded = 1000;
int& AddedButtons() {
    static int added = 0;
    return added;
}

}  // namespace

bool RegisterEventKind(std::string_view name, EventKind kind) {
    // An existing entry is left as it is, so the first registration of a name stands.
    const auto [entry, added] = Registry().try_emplace(std::string(name));
    if (!added) {
        Log::Error("The event kind {} is registered twice", name);
        return false;
    }
    Entry& made = entry->second;
    made.name = name;
    made.number = AddKindName(name);
    // The kind arrives pointing at the caller's button, so it is turned to the entry's copy, which
    // carries the new type: the first kind with a button gets 1000, the second 1001. This has to
    // come before the kind is stored below.
    if (kind.button) {
        made.button = *kind.button;
        made.button->type = static_cast<SpecialBtnType>(kFirstAdded + AddedButtons()++);
        kind.button = &*made.button;
    }
    made.kind = kind;
    return true;
}

std::vector<std::string_view> EventKindNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : Registry()) names.push_back(name);
    return names;
}

const EventKind* FindEventKind(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second.kind;
}

const EventKind* FindEventKind(ActivityName kind) {
    return FindEventKind(EnumName(kind));
}

const EventKind* FindKindWithButton(SpecialBtnType type) {
    for (const auto& [name, entry] : Registry()) {
        if (entry.button && entry.button->type == type) return &entry.kind;
    }
    return nullptr;
}

const EventKind* FindKindWithFlight(FlyTarget target) {
    if (target.place != LF_FlyItemType::EventKind) return nullptr;
    const EventKind* kind = FindEventKind(target.kind);
    return kind && kind->flight ? kind : nullptr;
}

FlyTarget FlightOf(std::string_view name) {
    return FlyTarget::Of(KindNamed(name));
}

ActivityName KindOf(const EventKind& kind) {
    // Matched by address, not by content: a copy of a registered kind gives MAX.
    for (const auto& [name, entry] : Registry()) {
        if (&entry.kind == &kind) return entry.number;
    }
    return ActivityName::MAX;
}

SpecialBtnType ButtonTypeOf(ActivityName kind) {
    const EventKind* found = FindEventKind(kind);
    return found && found->button ? found->button->type : SpecialBtnType::OwnKind;
}

std::string_view ButtonName(SpecialBtnType type) {
    if (const std::string_view member = EnumName(type); !member.empty()) return member;
    for (const auto& [name, entry] : Registry()) {
        if (!entry.button || entry.button->type != type) continue;
        return entry.button->name ? std::string_view(entry.button->name) : std::string_view(entry.name);
    }
    return {};
}

}  // namespace quintaro
