#pragma once

#include <cstdlib>

#include "engine/base/strings.h"

namespace quintaro {

/// A number from the environment, with which a test can be made longer or shorter.
inline int Setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : otherwise;
}

}  // namespace quintaro
