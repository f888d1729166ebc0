#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// Why the scene is being switched.
enum class M_LoadingSence {
    LoadingFromMap,
    LoadingFromVictory,
    LoadingFromVictory_Challenge,
    LoadingFromFail,
    LoadingTitle,
    LoadingNextMap,
    LoadingExMap,
    LoadingExitLevel,
    LoadingChallenge,
    LoadingChangeMap,
    LoadingFromVictory_Replay,
    LoadingFromActivity,
    LoadingPreview,
    LoadingFromPreview,
};

/// Lets the scene behind the curtain shrink and grow with it; the argument is the time to take. Got with `PerRun`.
struct CurtainSignals {
    Signal<float> closing;
    Signal<float> opening;
};

/// The cover through which every scene switch runs. One copy closes over the old scene and dies with it; the new
/// scene's controller opens another with `LoadingManager::endLoading()`. The closing copy swallows all taps.
class LoadingManager : public Component {
public:
    /// The copy that is closing or closed, if a switch is under way.
    static inline Ref<LoadingManager> Instance;

    /// Closes the cover, holds, and then runs `load`, which starts the scene load. The asker may be gone by then, so
    /// `load` captures values only. While a switch is under way further requests are ignored.
    static void startLoading(M_LoadingSence reason, Callback load);
    /// Opens the cover in the new scene and empties the effect pool.
    static void endLoading();
};

}  // namespace quintaro
