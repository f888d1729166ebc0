#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <exception>
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/errors.h"

namespace quintaro {

/// A number from the environment that chose the path a soak took, as the test read it.
struct SoakSetting {
    std::string_view name;
    int value;
};

/// While it lives, every failure of the test also says how to send the soak down the same path again: the settings it
/// ran with, the test's name and the step it was at, as a round. Two faults would otherwise be told only once it has
/// gone, with nothing to say which path led there: an error counted meanwhile, which fails the test at its end, and an
/// exception, which its runner reports. Either fails the test here too, under this trace.
class Replay {
public:
    explicit Replay(std::initializer_list<SoakSetting> settings, std::string_view step = {},
                    std::source_location where = std::source_location::current())
        : trace_(where.file_name(), static_cast<int>(where.line()), Describe(settings, step)),
          errors_(Errors::Count()),
          exceptions_(std::uncaught_exceptions()),
          parts_(Result().total_part_count()) {}
    Replay(const Replay&) = delete;

    ~Replay() {
        if (std::uncaught_exceptions() > exceptions_) {
            ADD_FAILURE() << "an exception ended the soak here; what it said follows";
        } else if (Errors::Count() > errors_ && !FailedMeanwhile()) {
            const std::vector<std::string>& kept = Errors::Messages();
            ADD_FAILURE() << Errors::Count() - errors_ << " counted errors, the first: "
                          << (errors_ < std::ssize(kept) ? kept[errors_]
                                                         : "one past the first few, which are not kept");
        }
    }

private:
    static const testing::TestResult& Result() {
        return *testing::UnitTest::GetInstance()->current_test_info()->result();
    }

    static std::string Describe(std::initializer_list<SoakSetting> settings, std::string_view step) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string text = "replay with";
        for (const SoakSetting& setting : settings) text += fmt::format(" {}={}", setting.name, setting.value);
        text += fmt::format(" quintaro-tests --gtest_filter='{}.{}'", test.test_suite_name(), test.name());
        if (!step.empty()) text += fmt::format(", at {}", step);
        return text;
    }

    /// Whether a failure was told while this trace stood, and so with it.
    bool FailedMeanwhile() const {
        const testing::TestResult& result = Result();
        for (int part = parts_; part < result.total_part_count(); ++part) {
            if (result.GetTestPartResult(part).failed()) return true;
        }
        return false;
    }

    testing::ScopedTrace trace_;
    int errors_;
    int exceptions_;
    int parts_;
};

}  // namespace quintaro
