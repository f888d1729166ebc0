/*
 * Connects signals of the toolkit and of the level to the advert facade, the level's zoom and the
 * way back to the map. ConnectToolkit is registered to run at startup, and its connections belong
 * to a lasting owner rather than to a scene.
 */
#include "engine/engine.h"
#include "level/rules/level_manager.h"
#include "platform/native/facade.h"
#include "shell/quit_level_popup.h"
#include "toolkit/advert_requests.h"
#include "toolkit/loading_curtain.h"

namespace quintaro {
namespace {

constexpr float kLevelScaleBehindCurtain = 0.7f;

void ZoomLevel(float from, float to, float seconds) {
    // The curtain also closes where there is no level, and then there is nothing to zoom.
    if (LevelManager::Instance) LevelManager::Instance->glbScaleAni(from, to, seconds);
}

/// Joins the toolkit, which knows neither adverts nor levels, to both.
void ConnectToolkit() {
    const Owner owner = LastingOwner();
    AdvertRequests& adverts = PerRun<AdvertRequests>();
    adverts.showBanner.Connect(owner, [] { Facade().showAdBanner(true, false); });
    adverts.hideBanner.Connect(owner, [] { Facade().showAdBanner(false, true); });
    adverts.hideNative.Connect(owner, [] { Facade().hideAdNative(); });

    CurtainSignals& curtain = PerRun<CurtainSignals>();
    // Closing shrinks the level from 1 to 0.7 and opening undoes it, each in the time the curtain
    // passes.
    curtain.closing.Connect(owner, [](float seconds) { ZoomLevel(1, kLevelScaleBehindCurtain, seconds); });
    curtain.opening.Connect(owner, [](float seconds) { ZoomLevel(kLevelScaleBehindCurtain, 1, seconds); });

    // LeaveForMap is static, so an unplayable level is left without any question being opened.
    PerRun<LevelSignals>().unplayable.Connect(owner, ExitLevelManager::LeaveForMap);
}

}  // namespace

REGISTER_STARTUP(ConnectToolkit);

}  // namespace quintaro
