/*
 * Plays the bowl's skeleton clips for a stage gained or lost. Clip names are put together from the
 * stage numbers, and events inside the clips set off the burst effects through the handler
 * connected in Awake.
 */
#include "screens/stage_bowl.h"

#include "engine/engine.h"
#include "screens/screen_parts.h"

namespace quintaro {
namespace {

constexpr float kRaiseDelay = 0.7f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kRisenY = 550;
const Vec2 kAboveBowl{0, 160};

std::string Resting(int stage) {
    return "xh" + std::to_string(stage);
}

}  // namespace

void StageBowl::Awake() {
    Get<Skeleton>()->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) {
        BurstOver(event == "cf_up" ? PoolType::fx_wanwan_chuxian : PoolType::fx_wanwan_xiaoshi, object(), kAboveBowl);
    });
}

void StageBowl::ShowGain(int stage, bool raised) {
    object()->SetActive(true);
    StartRoutine(Rise(stage, raised));
}

// With stage 3 raised, xh2 loops for 0.7 s, the bowl moves up in 0.3 s, then cf_up_2_3 leads into
// the xh3 loop. `raised` needs a stage of at least 1.
Routine StageBowl::Rise(int stage, bool raised) {
    const Ref<Skeleton> bowl = Get<Skeleton>();
    bowl->Play(Resting(raised ? stage - 1 : stage), true);
    if (raised) co_await Seconds(kRaiseDelay);
    tween::LocalMoveY(object(), kRisenY, kRiseSeconds);
    if (!raised) co_return;
    co_await Seconds(kRiseSeconds);
    bowl->Play(fmt::format("cf_up_{}_{}", stage - 1, stage));
    bowl->Queue(Resting(stage), true);
}

void StageBowl::ShowLoss(int stage) {
    object()->SetActive(true);
    // Stage 2 plays cf_down_2_0; a stage outside 1 to 3 rests on xh0 instead.
    if (stage >= 1 && stage <= kTopStage) {
        Get<Skeleton>()->Play(fmt::format("cf_down_{}_0", stage));
    } else {
        Get<Skeleton>()->Play(Resting(0), true);
    }
}

REGISTER_COMPONENT(StageBowl);

}  // namespace quintaro
