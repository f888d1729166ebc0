#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/island/archive.h"
#include "core/island/map_config.h"
#include "engine/base/signal.h"

namespace quintaro {

/// One mission of the wish list, a row of "VIdide/WishList/wishlist".
struct WishListObjects {
    int ID = 0;
    /// The portrait of the one who wishes, 0 to 5.
    int IDHead = 0;
    std::string TargetDescroptiontext;
    std::string IDTitleContext;
    int UnlockLevel = 0;
    /// `kPlace` counts what stands on the island, `kBuy` what is gained.
    int condition = 0;
    /// `kAnyThemeItem`, or the name of one item.
    std::string TargetName;
    int TargetRequire = 0;
    std::string RewardName;
    int RewardNumber = 0;
    /// 1 for the first theme.
    int ThemeID = 0;

    static constexpr int kBuy = 0;
    static constexpr int kPlace = 1;
    static constexpr char kAnyThemeItem[] = "building";
    bool IsPlace() const { return condition == kPlace; }
    /// A progress of this wish as it may stand: between none and the target.
    int KeptProgress(int64_t progress) const {
        return static_cast<int>(std::clamp<int64_t>(progress, 0, std::max(TargetRequire, 0)));
    }
};

/// The shipped missions, read once a run.
class WishListUtil {
public:
    static WishListUtil& instance();
    /// Reads the table again. A missing or unreadable table, or a repeated id, stops reading there and keeps the rows
    /// read before, unsorted.
    void LoadFiles();
    const WishListObjects* GetData(int id) const;
    /// By rising id.
    const std::vector<WishListObjects>& datas() const { return mWishList; }

private:
    std::map<int, WishListObjects> mWishMap;
    std::vector<WishListObjects> mWishList;
};

/// A mission being followed: its row and the saved slot that it counts in.
struct WishListTrayData {
    int mIndex = 0;
    std::optional<WishListObjects> mConfig;
    WishListItemEntity* mSave = nullptr;
};

/// A mission's progress as the panel and the top bar show it.
struct WishProgress {
    int cur = 0;
    int total = 0;
};

/// Chooses the current mission and counts its progress on the island that is shown. It hears every change of the
/// island's layers and every addition to the bags from the start of the run, whatever screen is up, so that what is
/// placed, bought or won in build mode or in a level counts.
class WishListLogic {
public:
    /// The mark of a finished list.
    static constexpr int CompleteAllMisson = 100000;

    /// Made on first use; it starts again whenever the player's archive is replaced.
    static WishListLogic& instance();
    WishListLogic();

    void Init();
    std::vector<WishListTrayData*> datas();
    int GetCompleteCountByID(int id) const;
    WishListTrayData* GetWishItemByResName(const std::string& name);
    /// Whether a mission has come since the last question.
    bool HasNewMission();
    bool IsCompleteWishList() const;
    void UpdateAllItems();
    void FindAndSetNowItem();
    /// The mission after the current one, or nothing when the list has run out.
    std::optional<WishListTrayData> CompelteOneMission();
    void RefershWishList(const WishListObjects& row);
    void FilishAllMission();
    bool MissionBoost(const std::string& name, int condition, int count);
    bool MissionBoostMapTilePlace();
    void testCompelteAll();

    /// Raised when a change of the island or of a bag moved the current mission's progress.
    Signal<> onProgressChanged;

    /// The row of `mNewestID`, or null, also while the list waits.
    const WishListObjects* CurrentRow() const;
    /// Whether the last wish taken has been granted and the next one waits for its level: the slot is empty while
    /// `mNewestID` still names that wish.
    static bool Waiting();
    /// The wish that the list waits for, which the player's level brings at its `UnlockLevel`; null when it does not
    /// wait.
    static const WishListObjects* NextWish();
    /// The current mission's progress: the theme count for a theme mission, the saved one otherwise; 0 of 0 without
    /// one.
    WishProgress ShownProgress() const;
    /// Grants the reward of the current mission when it is complete and takes the next one, or waits for the level
    /// that opens it, or marks the list done after its last row, in the same save: a reward is granted once whenever
    /// the game stops. False when nothing was due.
    bool GrantCurrentReward();
    /// The item of that name: by the kind that the bag gives it, else the first building, road, ground or grass.
    static const MapItemInfo* TargetItem(const std::string& name);

    /// Placed items of a theme: road cells and the grass items and buildings that it lists, each counted once.
    static int ThemeCount(int themeID);
    /// The first of ground cells, buildings, grass items and road cells of that name that is above 0.
    static int ItemCount(const std::string& name);
    /// What a place mission has reached on the island.
    static int PlaceCount(const WishListObjects& row);

private:
    /// A list that was marked done while wishes were left that the player had not been offered takes up again after
    /// the wish that came true last.
    static void ResumeAnEndTooEarly(WishListEntity& record);
    /// Gives the tray the first unlocked mission after `newest`; true when it took one.
    bool Select(WishListTrayData& tray, int newest);

    std::vector<WishListTrayData> mWLTDList;
    /// The slot of a mission taken after a completion.
    std::unique_ptr<WishListItemEntity> mNextSlot;
    bool mHasNewItem = false;
};

}  // namespace quintaro
