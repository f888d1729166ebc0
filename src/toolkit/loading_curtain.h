#pragma once

#include "core/effects/share_manager.h"
#include "engine/scene/component.h"

namespace quintaro {

/// Why the scene is being switched.
enum class M_LoadingSence {
    LoadingFromMap,
    LoadingFromVictory,
    LoadingFromVictory_EventLevel,
    LoadingFromFail,
    LoadingTitle,
    LoadingNextMap,
    LoadingExMap,
    LoadingExitLevel,
    LoadingEventLevel,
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
    static constexpr int kNoTip = 100;

    /// Closes the cover, holds, and then runs `load`, which starts the scene load. The asker may be gone by then, so
    /// `load` captures values only. A held load is activated once it is ready and any `goals` have been shown for two
    /// seconds, at full strength from the start. While a switch is under way further requests are ignored.
    static void startLoading(M_LoadingSence reason, Callback load, const TaskTargetData& goals = {},
                             int tipIndex = kNoTip);
    /// Opens the cover in the new scene and empties the effect pool.
    static void endLoading();

    void Bind(Binder& bind) override;

private:
    Routine Close(Callback load);
    Routine Open();
    Routine ShowGoals(TaskTargetData goals);
    void FillGoals(const TaskTargetData& goals);
    Routine CycleDots();

    Ref<Skeleton> m_animation;
    Ref<Text> m_LoadText;
    /// The text, the spinner and the hero, which fade with the cover.
    Ref<Object> content_;
    Ref<Object> G_taskTarget;
    float _stayTime = 1;
    float _texAniInv = 0.25f;
    RoutineHandle goalsShowing_;
};

}  // namespace quintaro
