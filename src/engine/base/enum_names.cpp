#include "engine/base/enum_names.h"

#include "engine/base/strings.h"

namespace quintaro::detail {

std::vector<EnumEntry> ReadSpelledValues(std::string_view signature) {
    // The list opens at the first bracket after the equals sign: "[with auto ...kValues = {A::x, (A)1}]".
    const size_t open = signature.find_first_of("{<", signature.find('='));
    const size_t close = signature.find_last_of("}>");
    std::vector<EnumEntry> entries;
    int value = kLeastEnumValue;
    for (const std::string_view spelled : Split(signature.substr(open + 1, close - open - 1), ',')) {
        const std::string_view name = Trim(spelled.substr(spelled.find_last_of(":)") + 1));
        if (!ParseInt(name)) entries.push_back({value, name});
        ++value;
    }
    return entries;
}

}  // namespace quintaro::detail
