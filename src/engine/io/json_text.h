#pragma once

#include <string_view>

#include "engine/scene/binder.h"

namespace quintaro {

/// Reads JSON text as `Json::parse` does, to the same tree and with the same errors, in under half its time: each
/// object and list is made whole when it closes, with room for all its members at once, where the library's own
/// reader grows every one of them member by member. A member named twice keeps its first place and its last value.
Json ParseJson(std::string_view text);
/// The same, but a text that is not JSON gives a discarded value instead of an error.
Json ParseJsonOrDiscarded(std::string_view text);

}  // namespace quintaro
