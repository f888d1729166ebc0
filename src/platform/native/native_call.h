#pragma once

#include <string>
#include <variant>
#include <vector>

namespace quintaro {

/// One argument of a call to the native side.
using NativeArg = std::variant<bool, int, std::string, std::vector<std::string>>;
using NativeArgs = std::vector<NativeArg>;

/// The arguments as the log shows them: `true, 3, text, [a, b]`.
std::string Describe(const NativeArgs& args);

}  // namespace quintaro
