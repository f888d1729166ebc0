#include "core/util/frame_rate_label.h"

#include <fmt/format.h>

#include "engine/base/time.h"
#include "engine/ui/text.h"

namespace quintaro {

REGISTER_COMPONENT(FPS2);

void FPS2::Bind(Binder& bind) {
    bind.Field("f_UpdateInterval", f_UpdateInterval);
}

// It measures on the wall clock, since real time advances by the same step in every frame, however long that took.
void FPS2::Start() {
    f_LastInterval = Time::LocalSeconds();
    Show(0);
}

void FPS2::Update() {
    ++i_Frames;
    const double elapsed = Time::LocalSeconds() - f_LastInterval;
    if (elapsed >= 0 && elapsed <= f_UpdateInterval) return;
    if (elapsed > 0) Show(i_Frames / elapsed);
    i_Frames = 0;
    f_LastInterval = Time::LocalSeconds();
}

void FPS2::Show(double framesPerSecond) {
    Get<Text>()->SetText(fmt::format("FPS:{:.2f}", framesPerSecond));
}

}  // namespace quintaro
