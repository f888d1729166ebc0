/*
 * Builds analytics events from island edits and, separately, passes progress on to registered
 * trackers. The edit functions assemble a name and matching lists of keys and values, which
 * `Report` hands to the SDK agent. The tracking functions go through `TellEach`, which walks the
 * list that `AddImp` fills.
 */
#include "platform/native/island_reports.h"

#include <algorithm>

#include "core/island/island_access.h"
#include "core/island/map_config.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/native/sdk_agent.h"

namespace quintaro {
namespace {

void Report(const std::string& name, const std::vector<std::string>& parameters, const NativeArgs& values) {
    LF_SDKAgent::Instance().FirebaseEvent(name, parameters, values);
}

}  // namespace

// The first theme with a matching item wins. An item found in the third theme gives 2, so its
// report name starts with `t2_`.
int LF_SDK_Interface::GetChapte(const std::string& name) {
    const auto& themes = MapConfig::instance().themeSet.list;
    for (size_t i = 0; i < themes.size(); ++i) {
        if (std::ranges::count(themes[i].items, name, &ItemGrant::name) > 0) return static_cast<int>(i);
    }
    return 0;
}

LF_SDK_Interface::ItemReport LF_SDK_Interface::ItemReportOf(const std::string& name, MapTileType type) {
    return {"t" + std::to_string(GetChapte(name)) + "_" + name, BHTileDao::GetLeftCount(name, type),
            BHTileDao::GetUseCount(name, type)};
}

void LF_SDK_Interface::PutRole(const std::string& roleName, int state) {
    const std::string report = "role_" + roleName;
    Report(report, {"item_name", "item_state"}, {report, state});
}

// A feature reports its state and leaves `type` unused. Any other item reports its counts instead
// and ignores `state`.
void LF_SDK_Interface::PutBuiild(const std::string& itemName, bool isFeature, MapTileType type, int state) {
    if (isFeature) {
        const std::string report = "sp_" + itemName;
        return Report(report, {"item_name", "item_state"}, {report, state});
    }
    const ItemReport item = ItemReportOf(itemName, type);
    Report(item.name, {"item_name", "item_amount", "item_inuse"}, {item.name, item.amount, item.inUse});
}

void LF_SDK_Interface::PutRoad(const std::string& name, MapTileType type) {
    // With `isFeature` false the state is not sent, so `kPut` only fills the parameter here.
    PutBuiild(name, false, type, kPut);
}

void LF_SDK_Interface::BuyItem(const std::string& name, MapTileType type) {
    PutBuiild(name, false, type, kPut);
}

namespace {

struct Trackers {
    // These pointers are not owned; a tracker must outlive its use in this list.
    std::vector<ITracking*> imps;
};

// Catches per tracker, so the loop goes on after a `std::exception`. The callback must not add
// trackers, since growing the vector would invalidate the running iteration.
template <class Call>
void TellEach(Call call) {
    for (ITracking* imp : PerRun<Trackers>().imps) {
        try {
            call(*imp);
        } catch (const std::exception& error) {
            Log::Warning("A tracker failed: {}", error.what());
        }
    }
}

}  // namespace

// Needs a non-null pointer. A tracker added twice is told twice.
void Tracking::AddImp(ITracking* imp) {
    PerRun<Trackers>().imps.push_back(imp);
}

void Tracking::OnPassLevel(int level) {
    TellEach([level](ITracking& t) { t.TrackingPassLevel(level); });
}

void Tracking::OnPurchased(const std::string& info) {
    TellEach([&info](ITracking& t) { t.TrackingIap(info); });
}

void Tracking::OnAdsShow() {
    TellEach([](ITracking& t) { t.TrackingViewAds(); });
}

void Tracking::Init() {}

}  // namespace quintaro
