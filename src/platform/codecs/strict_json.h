#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace quintaro {

/// Parses JSON that came from outside. Throws on bad text, and on nesting deep enough to exhaust the stack.
nlohmann::json ParseOutsideJson(std::string_view text);

/// The value as a 32-bit integer. Throws on any other type, on a fraction and on a number out of range, all of
/// which the JSON library would convert silently.
int StrictInt(const nlohmann::json& value);

/// The member of an object; null when it is missing or is JSON's null. Throws when `object` is no object.
const nlohmann::json* OptionalMember(const nlohmann::json& object, const char* key);

/// Runs `read`, which reads the member `key` of a record from outside. Whatever it throws is thrown again as a
/// `CodecError` that names the member, as "\"key\": reason", so that every refusal of a record says what broke it.
void ReadNamedMember(const char* key, const std::function<void()>& read);

}  // namespace quintaro
