#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

struct FormField {
    std::string name;
    std::string value;
};

/// The fields of an HTTP form, in the order in which they are sent.
using Form = std::vector<FormField>;

/// The form as application/x-www-form-urlencoded text.
std::string EncodeForm(const Form& form);

/// A path fit for an address: everything but its slashes is escaped.
std::string EncodeUrlPath(std::string_view path);

}  // namespace quintaro
