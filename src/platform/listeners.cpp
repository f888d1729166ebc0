// Connects the platform services to what the rooms below them announce.

#include "core/levels/level_text.h"
#include "core/save/signals.h"
#include "engine/base/per_run.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "platform/content/hot_update_info.h"
#include "platform/native/facade.h"
#include "platform/native/island_reports.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/sdk_agent.h"
#include "platform/server/data_client.h"
#include "toolkit/advert_requests.h"

namespace quintaro {
namespace {

using M_GameData::ResourceGain;
using M_GameData::ResourceSpend;
using M_GameData::SaveSignals;

// Looked up anew by each handler when its signal fires, so no handler holds a reference from the
// time of connecting.
LF_SDKAgent& Agent() {
    return LF_SDKAgent::Instance();
}

// Resources go straight to the maker's SDK with their enum values turned into names, while
// boosters go through the agent with the enum values themselves. A new kind of gain has to be
// connected on the path that takes its form.
void ReportResources(SaveSignals& save, Owner owner) {
    save.resourceGained.Connect(owner, [](const ResourceGain& gain) {
        LF_NimboSDK::evt_obtainProps(EnumName(gain.resource), EnumName(gain.source), gain.amount, gain.total);
    });
    save.resourceSpent.Connect(owner, [](const ResourceSpend& spend) {
        LF_NimboSDK::evt_consumeProps(EnumName(spend.resource), EnumName(spend.use), spend.amount, spend.total);
    });
    // The gain carries no level, so the current scene stands in as the place. It is read when the
    // signal fires, not when it is connected.
    save.boosterGained.Connect(owner, [](const ResourceGain& gain) {
        Agent().Event_Resource(gain.resource, gain.source, gain.amount, ResourceEvent::Resource, Scenes::Current());
    });
    // The amount is fixed at 1, so the signal has to be raised once per booster: three used in one
    // level must raise it three times to be reported as three.
    save.boosterUsed.Connect(owner, [](ResourceType booster, const std::string& level) {
        Agent().Event_Resource(booster, ResourceItemType::UseTool, 1, ResourceEvent::Sink, level);
    });
}

// A count event also goes out as a custom event, since `umengEvent_Count` calls `GAEvent` itself.
// Raising both `countEvent` and `designEvent` for one id would therefore report that custom event
// twice.
void ReportEvents(SaveSignals& save, Owner owner) {
    save.countEvent.Connect(owner, [](const std::string& id) { Facade().umengEvent_Count(id); });
    save.designEvent.Connect(owner, [](const std::string& id) { Facade().GAEvent(id); });
    save.designValueEvent.Connect(owner, [](const std::string& id, int value) { Facade().GAEvent(id, value); });
    save.customEvent.Connect(owner, LF_NimboSDK::evt_custom);
    save.lastLevelRaised.Connect(owner, [](int level) {
        Facade().umengPlayerLevel(level);
        Tracking::OnPassLevel(level);
    });
    save.groupChosen.Connect(owner, [](const std::string& group) { Facade().SetGroup(group); });
}

void ConnectPlatformServices() {
    const Owner owner = LastingOwner();
    SaveSignals& save = M_GameData::Signals();
    ReportResources(save, owner);
    ReportEvents(save, owner);
    save.livesFullNoticeDue.Connect(owner, [](int seconds) { Agent().Notification_heart_full(seconds); });
    save.livesFullNoticeCancelled.Connect(owner, [] { Agent().Cancel_Notification_heart_full(); });
    // The agent refuses a new banner once adverts are off, but that check does nothing for one
    // already on screen, so it is hidden here.
    save.advertsSwitchedOff.Connect(owner, [] { Facade().showAdBanner(false); });
    save.socialIdChanged.Connect(owner, [](const std::string& id) { DataNetManager::Init("", id); });

    AdvertRequests& adverts = PerRun<AdvertRequests>();
    // The agent has the last word on the SDK's banner: it shows one only while adverts are on and
    // the last level is 11 or higher.
    adverts.showBanner.Connect(owner, [] { Facade().showAdBanner(true); });
    adverts.hideBanner.Connect(owner, [] { Facade().showAdBanner(false); });
    adverts.hideNative.Connect(owner, [] { Facade().hideAdNative(); });

    App::OnPause().Connect(owner, [](bool paused) { Agent().OnApplicationPause(paused); });
    // A single slot rather than a signal: a later assignment would replace this reader, not add a
    // second one.
    PerRun<LevelTextSources>().downloaded = HotUpdateInfo::SynReadLevel;
}
REGISTER_STARTUP(ConnectPlatformServices);

}  // namespace
}  // namespace quintaro
