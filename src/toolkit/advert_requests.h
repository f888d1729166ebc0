#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// What popups and the curtain ask of the advert service, which lives in a higher room. Got with `PerRun`.
struct AdvertRequests {
    Signal<> showBanner;
    Signal<> hideBanner;
    Signal<> hideNative;
};

}  // namespace quintaro
