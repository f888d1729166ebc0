/*
 * `ShowTimeLeft` asks for the seconds afresh on every turn instead of counting down itself, so a
 * late frame adds no drift.
 */
#include "toolkit/time_left.h"

#include <algorithm>

#include "core/util/formatting.h"
#include "engine/base/time.h"
#include "engine/engine.h"

namespace quintaro {

Routine ShowTimeLeft(Ref<Text> label, int (*secondsLeft)()) {
    while (true) {
        const int left = secondsLeft();
        label->SetText(M_Functions::GetTimerInHMS(std::max(left, 0)));
        if (left <= 0) co_return;
        co_await UntilTheWallSecondTurns();
    }
}

Routine UntilTheWallSecondTurns() {
    // Comparing for a change, not for a later second, also ends the wait when the clock is set
    // back.
    const auto second = static_cast<std::int64_t>(Time::LocalSeconds());
    while (static_cast<std::int64_t>(Time::LocalSeconds()) == second) co_await NextFrame();
}

}  // namespace quintaro
