// The facade's native calls and analytics. Its adverts, store and social network have files of their own.

#include "platform/native/facade.h"

#include "core/tuning/config.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/native/ios_bridge.h"
#include "platform/native/native_side.h"
#include "platform/native/sdk_agent.h"
#include "platform/settings.h"

namespace quintaro {

using enum IosCommand;

Aux_CorvaneAndroid& Aux_CorvaneAndroid::Instance() {
    return PerRun<Aux_CorvaneAndroid>();
}

Aux_CorvaneAndroid::Aux_CorvaneAndroid() : Is4Ios(PlatformConfig::instance().Is4Ios) {}

// An answer of 0 is ambiguous: the method may have returned it, the calls may be switched off, or
// the call may have thrown. `DoShowAdInter` reads all three as "not shown".
int Aux_CorvaneAndroid::call(std::string_view funcName, const NativeArgs& args) {
    if (!Config::AuxAndroid) return 0;
    try {
        return Native().Call(NativeService::Activity, funcName, args);
    } catch (const std::exception& error) {
        Log::Error("The activity failed in {}: {}", funcName, error.what());
        return 0;
    }
}

bool Aux_CorvaneAndroid::IsNetworkReachable() const {
    return Native().IsNetworkReachable();
}

void Aux_CorvaneAndroid::OpenURL(std::string_view address) const {
    // Bypasses `call`, so `Config::AuxAndroid` does not switch it off.
    Native().Call(NativeService::Intents, "view", {std::string(address)});
}

// The result tells the platform, not whether the command succeeded. Callers use it to choose one
// route: `if (!SendToIos(...)) call(...)` reaches the activity only when not on iOS.
bool Aux_CorvaneAndroid::SendToIos(IosCommand command, std::string_view text) const {
    if (Is4Ios) MetaCorvane::GetInstance().invokeMeta(command, text);
    return Is4Ios;
}

void Aux_CorvaneAndroid::umengEvent_Count(std::string_view eventID) {
    // The custom event goes out on either platform, before the native count, so callers need not
    // send it themselves.
    GAEvent(eventID);
    if (!SendToIos(YF_VN_UMENG_COUNTEVENT, eventID)) call("umengEvent_Count", {std::string(eventID)});
}

void Aux_CorvaneAndroid::GAEvent(std::string_view EventID) {
    LF_SDKAgent::Instance().Event_Custom(EventID);
}

void Aux_CorvaneAndroid::GAEvent(std::string_view EventID, int Value) {
    LF_SDKAgent::Instance().Event_Custom(EventID, Value);
}

// The agent gets everything, but `progression01` and `score` go no further. The id differs by
// platform: level 7 is "Level_0007" for the activity and "Level_7" on iOS.
void Aux_CorvaneAndroid::umengLevel(int level, eUmengLevelState state, std::string_view progression01, int score) {
    LF_SDKAgent::Instance().Event_Level(level, static_cast<int>(state), progression01, score);
    if (!Is4Ios) {
        // The state travels as its number: -1 for a fail, 0 for a start, 1 for a win. iOS has a
        // separate command for each instead.
        call("umengLevel", {fmt::format("Level_{:04}", level), static_cast<int>(state)});
        return;
    }
    const std::string id = fmt::format("Level_{}", level);
    if (state == eUmengLevelState::Start) SendToIos(YF_VN_UMENG_LEVELSTART, id);
    if (state == eUmengLevelState::Win) SendToIos(YF_VN_UMENG_LEVELEND, id);
    if (state == eUmengLevelState::Fail) SendToIos(YF_VN_UMENG_LEVELFAIL, id);
}

void Aux_CorvaneAndroid::umengBonus_Gold(int ID, int Golds, std::string_view detail) {
    LF_SDKAgent::Instance().Event_Resource_Add(ID, Golds, detail);
    // Keys and values alternate in one flat list of strings, so numbers are turned into text and
    // each key must be followed by its value. `detail` is left out, as only the agent receives it.
    const auto json = MetaCorvane::JsonStr({"ID", std::to_string(ID), "golds", std::to_string(Golds)});
    if (!SendToIos(YF_VN_UMENG_BONUS_GOLD, *json)) call("umengBonus_Gold", {ID, Golds});
}

void Aux_CorvaneAndroid::umengGoldCost(std::string_view Name, int Count, int Golds, std::string_view detail) {
    // The agent is told the price but not `Count`, which goes only to the native side.
    LF_SDKAgent::Instance().Event_Resource_Cost(Name, Golds, detail);
    const std::string name(Name);
    const auto json =
        MetaCorvane::JsonStr({"name", name, "count", std::to_string(Count), "costs", std::to_string(Golds)});
    if (!SendToIos(YF_VN_UMENG_GOLDCOST, *json)) call("umengGoldCost", {name, Count, Golds});
}

void Aux_CorvaneAndroid::umengPlayerLevel(int playerLevel) {
    // The same level is sent as text over the bridge and as a number to the activity.
    if (!SendToIos(YF_VN_UMENG_LEVELID, std::to_string(playerLevel))) call("umengPlayerLevel", {playerLevel});
}

void Aux_CorvaneAndroid::SetGroup(std::string_view GroupName) {
    // No iOS command is sent for this one, so it goes through `call` on either platform.
    call("setGroup", {std::string(GroupName)});
}

void Aux_CorvaneAndroid::appExit() {
    call("appExit");
}

}  // namespace quintaro
