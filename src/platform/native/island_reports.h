#pragma once

#include <string>

#include "core/island/grid_data.h"

namespace quintaro {

/// Turns the island's edits into named analytics reports with the item's theme and its bag counts. The agent's named
/// events discard them; the bag is asked all the same.
namespace LF_SDK_Interface {

inline constexpr int kPut = 2;
inline constexpr int kRemoved = 1;

void PutRole(const std::string& roleName, int state);
void PutBuiild(const std::string& itemName, bool isFeature, MapTileType type, int state);
void PutRoad(const std::string& name, MapTileType type);
void BuyItem(const std::string& name, MapTileType type);
/// The index of the theme that holds the item; 0, as for the first theme, when none does.
int GetChapte(const std::string& name);
/// The report's name and values: "t<chapter>_<name>", the number left and the number placed.
struct ItemReport {
    std::string name;
    int amount = 0;
    int inUse = 0;
};
ItemReport ItemReportOf(const std::string& name, MapTileType type);

}  // namespace LF_SDK_Interface

/// Progress notifications for trackers; none is registered, so they reach nobody.
class ITracking {
public:
    virtual ~ITracking() = default;
    virtual void TrackingPassLevel(int level) = 0;
    virtual void TrackingIap(const std::string& info) = 0;
    virtual void TrackingViewAds() = 0;
};

namespace Tracking {
void AddImp(ITracking* imp);
/// Each tracker is told even when one before it fails.
void OnPassLevel(int level);
void OnPurchased(const std::string& info);
void OnAdsShow();
void Init();
}  // namespace Tracking

}  // namespace quintaro
