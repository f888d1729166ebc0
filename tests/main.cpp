#include <gtest/gtest.h>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace {

using namespace quintaro;

/// Fails every test in which the game counted an error. A test that provokes one checks it and calls `Errors::Reset`.
class CountedErrors : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Errors::Reset(); }

    void OnTestEnd(const testing::TestInfo&) override {
        detail::EndRun();
        if (Errors::Count() > 0)
            ADD_FAILURE() << Errors::Count() << " counted errors, the first: " << Errors::Messages().front();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Log::SetLevel(Log::Level::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(new CountedErrors);
    return RUN_ALL_TESTS();
}
