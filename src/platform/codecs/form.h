#pragma once

#include <string>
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

}  // namespace quintaro
