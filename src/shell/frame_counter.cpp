#include "engine/engine.h"

namespace quintaro {

/// Shows in its `Text` how many frames the game runs in a second of the wall clock.
class FrameCounter final : public Component {
public:
    void OnEnable() override { StartRoutine(Count()); }

private:
    Routine Count() {
        while (true) {
            const int64_t firstFrame = Time::Frame();
            const double start = Time::LocalSeconds();
            co_await RealSeconds(1);
            const double seconds = Time::LocalSeconds() - start;
            if (seconds > 0) Get<Text>()->SetText(fmt::format("{:.0f} FPS", (Time::Frame() - firstFrame) / seconds));
        }
    }
};

REGISTER_COMPONENT(FrameCounter);

}  // namespace quintaro
