#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/lists.h"

/// Reads that answer with a default instead of failing.
namespace quintaro::Common_Expand {

/// The entry of a list at an index, or of a map under a key.
template <class Collection, class Key, class Value>
Value getVal(const Collection& collection, const Key& key, Value fallback) {
    if constexpr (requires { collection.find(key); }) {
        const auto found = collection.find(key);
        return found == collection.end() ? fallback : static_cast<Value>(found->second);
    } else {
        return key >= 0 && key < SizeOf(collection) ? static_cast<Value>(collection[key]) : fallback;
    }
}

template <class Enum>
int enumCount() {
    return SizeOf(EnumValues<Enum>());
}

/// The member's position in its enumeration; -1 for a value that is no member.
template <class Enum>
int enumIndex(Enum value) {
    return IndexOf(EnumValues<Enum>(), value);
}

}  // namespace quintaro::Common_Expand
