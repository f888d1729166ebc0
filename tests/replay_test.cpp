// A soak's failure says what replays it, however the fault showed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/expected_errors.h"
#include "support/replay.h"

namespace quintaro {
namespace {

TEST(Replay, AFaultThatWouldShowOnlyAfterTheSoakFailsUnderTheSettingsThatReplayIt) {
    const std::pair<const char*, std::function<void()>> faults[] = {
        // Counted, the error would fail the test at its end, once the trace had gone.
        {"counted errors, the first: a fault", [] { Errors::Report("a fault"); }},
        // Its runner would report the exception once it had left the test, and the trace with it.
        {"an exception ended the soak here", [] { throw std::runtime_error("a fault"); }},
    };
    for (const auto& [told, fault] : faults) {
        SCOPED_TRACE(told);
        EXPECT_NONFATAL_FAILURE(
            {
                try {
                    const Replay replay({{"QUINTARO_KILL_SEED", 7}, {"QUINTARO_KILLS", 2}}, "round 3");
                    fault();
                } catch (const std::runtime_error&) {
                }
            },
            "replay with QUINTARO_KILL_SEED=7 QUINTARO_KILLS=2 quintaro-tests "
            "--gtest_filter='Replay.AFaultThatWouldShowOnlyAfterTheSoakFailsUnderTheSettingsThatReplayIt', at round 3");
        EXPECT_NONFATAL_FAILURE(
            {
                try {
                    const Replay replay({}, "round 3");
                    fault();
                } catch (const std::runtime_error&) {
                }
            },
            told);
    }
    ExpectLoggedErrors("a fault");
}

}  // namespace
}  // namespace quintaro
