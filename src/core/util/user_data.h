#pragma once

#include <any>
#include <utility>

#include "engine/scene/component.h"

/// Any one value attached to a scene object. It goes with the object.
namespace quintaro::Common_Expand {

struct UserData : Component {
    std::any value;
};

inline void setUserdata(Ref<Object> object, std::any value) {
    object->GetOrAdd<UserData>()->value = std::move(value);
}

/// The fallback when nothing of that type is attached.
template <class T>
T getUserdata(Ref<Object> object, T fallback) {
    const Ref<UserData> data = object->Get<UserData>();
    const T* value = data ? std::any_cast<T>(&data->value) : nullptr;
    return value ? *value : fallback;
}

}  // namespace quintaro::Common_Expand
