/*
 * Gives event kinds one numbering and one set of names, whether they are members of the
 * enumeration or registered later. Added names sit in one shared list, and a name's place in it
 * plus kFirstAddedKind is its number, so the order of registration decides the numbers.
 */
#include <string>

#include "core/events/activity_types.h"
#include "engine/base/enum_names.h"
#include "engine/scene/binder.h"

namespace quintaro {
namespace {

/// The names of the kinds added to the members, by number from `kFirstAddedKind`. Filled as the kinds register,
/// before the first run, and never changed after, like the table of components.
std::vector<std::string>& AddedNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

ActivityName KindNamed(std::string_view name) {
    if (const auto member = EnumFromName<ActivityName>(name)) return *member;
    const std::vector<std::string>& added = AddedNames();
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (added[i] == name) return static_cast<ActivityName>(kFirstAddedKind + static_cast<int>(i));
    }
    return ActivityName::MAX;
}

ActivityName AddKindName(std::string_view name) {
    const ActivityName found = KindNamed(name);
    // A known name keeps its number. The second test stops "MAX" from being registered, as it
    // stands for no kind.
    if (found != ActivityName::MAX || name == EnumName(ActivityName::MAX)) return found;
    AddedNames().emplace_back(name);
    return static_cast<ActivityName>(kFirstAddedKind + static_cast<int>(AddedNames().size()) - 1);
}

std::string_view EnumName(ActivityName kind) {
    const int added = static_cast<int>(kind) - kFirstAddedKind;
    // The explicit template argument selects the general version; a plain call would come back to
    // this function.
    if (added < 0) return EnumName<ActivityName>(kind);
    return added < static_cast<int>(AddedNames().size()) ? std::string_view(AddedNames()[added]) : std::string_view();
}

std::vector<ActivityName> AllKinds() {
    std::vector<ActivityName> kinds;
    for (const ActivityName member : EnumValues<ActivityName>()) {
        if (member != ActivityName::MAX) kinds.push_back(member);
    }
    for (std::size_t i = 0; i < AddedNames().size(); ++i) {
        kinds.push_back(static_cast<ActivityName>(kFirstAddedKind + static_cast<int>(i)));
    }
    return kinds;
}

void ReadField(const FieldSource& source, ActivityName& field) {
    if (source.IsNumber()) {
        field = static_cast<ActivityName>(source.AsInt());
        return;
    }
    const ActivityName kind = KindNamed(source.AsText());
    // The text "MAX" is turned down like an unknown name.
    if (kind == ActivityName::MAX) source.Reject("unknown name \"" + source.AsText() + "\"");
    field = kind;
}

}  // namespace quintaro
