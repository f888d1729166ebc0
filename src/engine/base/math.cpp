/*
 * Reads a written colour one or two hex digits a part; "#f80" gives 1, 8/15 and 0, and keeps the
 * alpha of white.
 */
#include "engine/base/math.h"

#include <charconv>

#include "engine/base/errors.h"

namespace quintaro {

Colour ParseColour(std::string_view text) {
    const size_t digits = text.size() == 4 ? 1 : 2;
    bool valid = text.starts_with('#') && (text.size() == 4 || text.size() == 7 || text.size() == 9);
    Colour colour = kWhite;
    for (size_t part = 0; valid && 1 + part * digits < text.size(); ++part) {
        const char* first = text.data() + 1 + part * digits;
        unsigned value = 0;
        // Comparing the end catches a part such as "1g", where from_chars stops after one digit
        // without an error.
        valid = std::from_chars(first, first + digits, value, 16).ptr == first + digits;
        colour[part] = value / (digits == 1 ? 15.0f : 255.0f);
    }
    if (!valid) Fail("\"{}\" is not a colour", text);
    return colour;
}

}  // namespace quintaro
