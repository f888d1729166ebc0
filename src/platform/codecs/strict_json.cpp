/*
 * Reads JSON from outside strictly: a value of the wrong type, size or depth ends in an exception
 * instead of a silent conversion.
 */
#include "platform/codecs/strict_json.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/codecs/bytes.h"

namespace quintaro {

using nlohmann::json;

json ParseOutsideJson(std::string_view text) {
    constexpr int kMaxDepth = 32;
    return json::parse(text, [](int depth, json::parse_event_t, json&) {
        // The callback runs during the parse, so the throw stops it at the first value deeper than
        // 32, before more is built.
        if (depth > kMaxDepth) throw CodecError("the JSON is nested too deeply");
        return true;
    });
}

int StrictInt(const json& value) {
    using Limits = std::numeric_limits<int>;
    if (!value.is_number_integer()) throw CodecError("an integer was expected");
    // A double holds every int exactly and does not wrap larger numbers: 4294967297 stays above
    // the limit and is refused, where a direct read as int could give 1.
    const double number = value.get<double>();
    if (number < Limits::min() || number > Limits::max()) throw CodecError("an integer is out of range");
    return static_cast<int>(number);
}

void ReadNamedMember(const char* key, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        // Nested reads chain their names, as in "\"grid\": \"width\": an integer was expected".
        throw CodecError(fmt::format("\"{}\": {}", key, error.what()));
    }
}

const json* OptionalMember(const json& object, const char* key) {
    if (!object.is_object()) throw CodecError("a JSON object was expected");
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace quintaro
