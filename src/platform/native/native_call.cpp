/*
 * Renders call arguments as one line of text by visiting each variant and joining the pieces with
 * commas.
 */
#include "platform/native/native_call.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quintaro {
namespace {

std::string TextOf(const auto& value) {
    return fmt::to_string(value);
}
// Preferred over the generic overload for lists; an empty one gives `[]`.
std::string TextOf(const std::vector<std::string>& list) {
    return fmt::format("[{}]", fmt::join(list, ", "));
}

}  // namespace

std::string Describe(const NativeArgs& args) {
    std::vector<std::string> texts;
    for (const NativeArg& arg : args) texts.push_back(std::visit([](const auto& value) { return TextOf(value); }, arg));
    return fmt::to_string(fmt::join(texts, ", "));
}

}  // namespace quintaro
