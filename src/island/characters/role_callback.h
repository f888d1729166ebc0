#pragma once

#include "engine/base/handle.h"

namespace quintaro {

/// A completion handed to a role's behaviour or animations, dropped with its owner.
struct RoleCallback {
    Owner owner;
    Callback call;

    explicit operator bool() const { return call && owner; }
    void operator()() const {
        if (*this) call();
    }
};

}  // namespace quintaro
