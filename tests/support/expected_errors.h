#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/base/errors.h"

namespace quintaro {

/// For a test that feeds the game what it must refuse with a line at error level: checks that such lines were counted
/// since the test began, each naming one of `parts`, and forgets them, so that the test does not fail for them at its
/// end.
inline void ExpectLoggedErrors(std::initializer_list<std::string_view> parts) {
    EXPECT_GT(Errors::Count(), 0) << "no error was logged; one naming \"" << *parts.begin() << "\" was expected";
    for (const std::string& message : Errors::Messages()) {
        const bool named =
            std::ranges::any_of(parts, [&](std::string_view part) { return message.find(part) != std::string::npos; });
        EXPECT_TRUE(named) << "an unexpected error: " << message;
    }
    Errors::Reset();
}

inline void ExpectLoggedErrors(std::string_view part) {
    ExpectLoggedErrors({part});
}

}  // namespace quintaro
