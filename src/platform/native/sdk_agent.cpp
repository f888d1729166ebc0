// The agent's start-up, messages, notifications and analytics. Its adverts, store and social network have files of
// their own.

#include "platform/native/sdk_agent.h"

#include <array>
#include <utility>

#include "core/save/prices.h"
#include "core/save/progress.h"
#include "core/save/resource_types.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "platform/native/advert_registry.h"
#include "platform/native/facade.h"
#include "platform/native/maker_sdk.h"
#include "platform/native/native_side.h"
#include "platform/native/products.h"
#include "platform/native/sdk_config.h"

namespace quintaro {
namespace {

// Two days less two minutes: 172,800 - 120 = 172,680 seconds.
constexpr int kComeBackSeconds = 2 * kSecondsPerDay - 2 * kSecondsPerMinute;
constexpr int kTestNotificationSeconds = 25;

std::vector<std::string> Texts(const auto& ids) {
    return {ids.begin(), ids.end()};
}

// Cancels whatever is pending under the id before scheduling, so calling this again replaces the
// earlier notification and restarts its delay. Unlike Report, it catches nothing: an exception
// from the notification service reaches the caller.
void Schedule(int id, int seconds, std::string title, std::string text) {
    // Test mode discards the caller's delay, so a wait of 1,800 seconds also becomes 25.
    if (M_Functions::IsTestMod()) seconds = kTestNotificationSeconds;
    Native().Call(NativeService::Notifications, "cancel", {id});
    Native().Call(NativeService::Notifications, "schedule", {id, seconds, std::move(title), std::move(text)});
}

/// Analytics must never disturb play, so their failures end here.
void Report(std::string_view kind, const NativeArgs& fields) {
    try {
        Native().Call(NativeService::Analytics, kind, fields);
    } catch (const std::exception& error) {
        Log::Error("The analytics service failed: {}", error.what());
    }
}

// Events other than Resource and Sink are dropped without a log line. The direction is carried by
// the word and not by the sign of the amount: a cost of 50 goes out as "sink", "Gold", 50, then
// the item type and the item id.
void ReportResource(ResourceEvent flow, std::string_view currency, int amount, std::string_view itemType,
                    std::string_view itemId) {
    if (flow != ResourceEvent::Resource && flow != ResourceEvent::Sink) return;
    const std::string direction = flow == ResourceEvent::Sink ? "sink" : "source";
    Report("resource", {direction, std::string(currency), amount, std::string(itemType), std::string(itemId)});
}

// Maps -1, 0 and 1 to "fail", "start" and "complete" by using state + 1 as the index. The range is
// tested first because at() would throw for other values.
std::string ProgressionStatus(int state) {
    constexpr std::array kStatuses{"fail", "start", "complete"};
    return state >= -1 && state <= 1 ? kStatuses.at(state + 1) : "undefined";
}

}  // namespace

LF_SDKAgent& LF_SDKAgent::Instance() {
    return PerRun<LF_SDKAgent>();
}

void LF_SDKAgent::InitSDK() {
    // The flag is raised before the work starts, so a later call returns at once even if an SDK
    // failed to start; nothing is retried.
    if (std::exchange(isInit, true)) return;
    // Both calls share one try block: if analytics throws, the social network is not initialised
    // here either. The adverts and the store below are still started.
    try {
        Native().Call(NativeService::Analytics, "init");
        Native().InitSocial();
    } catch (const std::exception& error) {
        Log::Error("An SDK did not start: {}", error.what());
    }
    LF_NimboSDK::Init();
    InitAds();

    using namespace LF_SDKConfig;
    using namespace LF_SDKJavaMethod;
    // The debug switch and the three product lists go to the activity ahead of InitSDK, so it
    // already has them when it starts. Keep this order.
    call(SDK_SetDebugEnable, {Vals::Inst()._isDebug});
    call(IAP_AddIapItems, {IAP_TYPE_CONSUME, Texts(IAP_SKU_consumes)});
    call(IAP_AddIapItems, {IAP_TYPE_NOCONSUME, Texts(IAP_SKU_noconsumes)});
    call(IAP_AddIapItems, {IAP_TYPE_SUBSCRIBE, Texts(IAP_SKU_subscribes)});
    call(SDK_InitSDK);
    M_GameData::CallIapConsumeDetails(Texts(IAP_SKU_consumes),
                                      [this](const std::string& id) { IapConsumeDetails(id); });
}

// Without the Android connection the call is skipped and gives 0, which a caller cannot tell from
// a method that returned 0.
int LF_SDKAgent::call(std::string_view funcName, const NativeArgs& args) {
    return Config::HasAndroidConnect ? Native().Call(NativeService::Activity, funcName, args) : 0;
}

// Picks the handler whose kind equals the first field exactly; a message of another kind is logged
// and dropped. Handlers get the whole list, kind included, so their own data starts at index 1.
// For example, "Canceled|1|abc" reaches OnCanceled with "1" at index 1 and "abc" at index 2.
void LF_SDKAgent::JavaCall(const std::string& rawStr) {
    struct Receiver {
        std::string_view kind;
        void (LF_SDKAgent::*receive)(const Fields&);
    };
    static constexpr Receiver kReceivers[] = {
        {LF_SDKConfig::CALLBACK_IAP_PURCHASED, &LF_SDKAgent::OnPurchased},
        {LF_SDKConfig::CALLBACK_IAP_COMPLETE, &LF_SDKAgent::OnDelivered},
        {LF_SDKConfig::CALLBACK_IAP_CANCELED, &LF_SDKAgent::OnCanceled},
        {LF_SDKConfig::CALLBACK_IAP_CONSUME, &LF_SDKAgent::OnPrice},
    };

    Log::Debug("Native message: {}", rawStr);
    // Empty parts are kept so that a missing value does not shift the later ones: "Canceled||abc"
    // still has "abc" at index 2.
    const auto parts = Split(rawStr, '|', EmptyParts::Keep);
    const Fields fields(parts.begin(), parts.end());
    for (const Receiver& receiver : kReceivers) {
        if (receiver.kind == fields.at(0)) return (this->*receiver.receive)(fields);
    }
    Log::Error("Unknown kind of native message: {}", fields.at(0));
}

void LF_SDKAgent::AndroidQuitGame() {
    call(LF_SDKJavaMethod::Android_Quit);
}

// Only stores the answer and the callback; the callback is not run here, and a second call
// replaces the one stored before.
void LF_SDKAgent::SetPrivacyGiven(bool isGiven, Callback callBack) {
    if (!isGiven) Aux_CorvaneAndroid::Instance().isAdInterPlaying = true;
    LF_AdsSDK::Instance().IsGdprConsentGiven = isGiven;
    LF_AdsSDK::Instance()._GDPRCallBack = std::move(callBack);
}

// Returning to the game reports nothing. Scenes other than the map and the level count as "Title";
// in map level 12 the place is "Level_12".
void LF_SDKAgent::OnApplicationPause(bool paused) {
    if (!paused || !NeedRecordQuitApp) return;
    std::string place = Scenes::Current() == Config::Scenes_MapChange ? "Map" : "Title";
    if (Scenes::Current() == Config::Scenes_LevelReplay) place = fmt::format("Level_{}", M_GameData::getMapLevel());
    FirebaseEvent(LF_SDKConfig::Event_FirstOpenFirstExit, "location", place);
}

void LF_SDKAgent::Notification_come_back() {
    Schedule(NOTIFY_COME_BACK, kComeBackSeconds, "Time to Quintaro Pop!", "Quintaro Pop is Waiting for You !");
}

void LF_SDKAgent::Notification_heart_full(int DelayInSecs) {
    Schedule(NOTIFY_HEART_FULL, DelayInSecs, "Your heart if full!", "Your heart is full.Let's play with Quintaro Pop!");
}

// Cancels by id, so the come-back reminder stays scheduled.
void LF_SDKAgent::Cancel_Notification_heart_full() {
    Native().Call(NativeService::Notifications, "cancel", {NOTIFY_HEART_FULL});
}

void LF_SDKAgent::Event_Custom(std::string_view EventID) {
    Report("design", {std::string(EventID)});
}

// Sends the value even when it is 0, whereas Event_Level leaves out a score of 0.
void LF_SDKAgent::Event_Custom(std::string_view EventID, int Value) {
    Report("design", {std::string(EventID), Value});
}

// The number of fields varies. A won "Normal" level 301 with 1,200 points sends "complete",
// "Normal", "stage02", "Level_0301", 1200. Another progression has no stage, so its level moves up
// to third place.
void LF_SDKAgent::Event_Level(int level, int state, std::string_view progression01, int score) {
    constexpr int kLevelsPerStage = 300;
    NativeArgs fields{ProgressionStatus(state), std::string(progression01)};
    // Levels count from 1, hence the subtraction before dividing: level 300 gives 299 / 300 + 1 =
    // 1, and level 301 gives 300 / 300 + 1 = 2.
    if (progression01 == "Normal") fields.emplace_back(fmt::format("stage{:02}", (level - 1) / kLevelsPerStage + 1));
    fields.emplace_back(fmt::format("Level_{:04}", level));
    if (score != 0) fields.emplace_back(score);
    Report("progression", fields);
}

// The ID is an index into the table, so its order is fixed by the IDs that callers pass: 9 is
// "IAP". Negative IDs and those from 10 up fall back to entry 0 and do not throw.
void LF_SDKAgent::Event_Resource_Add(int ID, int Count, std::string_view detail) {
    constexpr std::array kSources{"Unkown",   "System",    "Daily",    "GoldPack", "StarPack",
                                  "WatchAds", "JokerGift", "Activity", "Task",     "IAP"};
    ReportResource(ResourceEvent::Resource, "Gold", Count, kSources.at(ID >= 0 && ID < std::ssize(kSources) ? ID : 0),
                   detail);
}

void LF_SDKAgent::Event_Resource_Cost(std::string_view Name, int Golds, std::string_view detail) {
    ReportResource(ResourceEvent::Sink, "Gold", Golds, Name, detail);
}

// newEvent decides the direction, and the enum names become the currency and the item type. A
// newEvent that is neither Resource nor Sink sends nothing.
void LF_SDKAgent::Event_Resource(ResourceType sourceType, ResourceItemType itemType, int count, ResourceEvent newEvent,
                                 std::string_view detail) {
    ReportResource(newEvent, EnumName(sourceType), count, EnumName(itemType), detail);
}

void LF_SDKAgent::FirebaseEvent(std::string_view eventName) {
    Log::Debug("Event {}", eventName);
}

void LF_SDKAgent::FirebaseEvent(std::string_view eventName, std::string_view parameterName, int value) {
    Log::Debug("Event {}: {} = {}", eventName, parameterName, value);
}

// The click is forwarded by this overload alone, with the value as its argument. The same event
// given an int or a list of values would only be logged.
void LF_SDKAgent::FirebaseEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) {
    Log::Debug("Event {}: {} = {}", eventName, parameterName, value);
    if (eventName == LF_SDKConfig::Event_Count_Ads_Video_ButtonClick) LF_NimboSDK::evt_clickRewardVideoButton(value);
}

// Names and values are logged as two separate lists; their lengths are not compared.
void LF_SDKAgent::FirebaseEvent(std::string_view eventName, const std::vector<std::string>& parameterNames,
                                const NativeArgs& values) {
    Log::Debug("Event {}: {} = {}", eventName, Describe({parameterNames}), Describe(values));
}

}  // namespace quintaro
