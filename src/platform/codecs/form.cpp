/*
 * Escapes text for HTTP forms and URL paths, byte by byte. Both encoders share AppendEscaped and
 * differ in how they write a blank: "+" in forms, "%20" in paths.
 */
#include "platform/codecs/form.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace quintaro {
namespace {

bool IsUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
           c == '.';
}

void AppendEscaped(std::string& text, std::string_view plain, std::string_view blank) {
    for (const char c : plain) {
        if (IsUnreserved(c)) {
            text += c;
        } else if (c == ' ') {
            text += blank;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: é in UTF-8
            // becomes %C3%A9.
            text += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
}

}  // namespace

std::string EncodeForm(const Form& form) {
    std::string text;
    for (const FormField& field : form) {
        if (!text.empty()) text += '&';
        AppendEscaped(text, field.name, "+");
        text += '=';
        AppendEscaped(text, field.value, "+");
    }
    return text;
}

std::string EncodeUrlPath(std::string_view path) {
    std::string text;
    // Empty parts are kept so that leading and doubled slashes survive: "/a b" becomes "/a%20b"
    // once the extra last slash is dropped.
    for (const std::string_view part : Split(path, '/', EmptyParts::Keep)) {
        AppendEscaped(text, part, "%20");
        text += '/';
    }
    text.pop_back();
    return text;
}

}  // namespace quintaro
