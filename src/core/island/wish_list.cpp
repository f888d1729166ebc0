/*
 * Leads the player through a table of wishes one at a time: it picks a wish by id and level,
 * follows its progress through the island's events and grants its reward. `WishListUtil` holds the
 * table, and `WishListLogic` holds a tray that pairs a copy of the current row with a pointer to
 * the saved slot, so that writing through the tray changes the player's archive directly. The
 * saved `mNewestID` tells where the list stands: it names the current wish, or the last one
 * granted while the slot is empty, or it is `CompleteAllMisson`.
 */
#include "core/island/wish_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/map_config.h"
#include "core/save/progress.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/io/json_text.h"
#include "engine/io/resources.h"
#include "engine/scene/app.h"

namespace quintaro {
namespace {

constexpr char kTablePath[] = "VIdide/WishList/wishlist.json";

WishListEntity& WishRecord() {
    return VIdideData::Data().wishList;
}

// Leaves `mNewestID` alone. An empty slot beside an id that has a row is what `Waiting`
// recognises.
void Reset(WishListTrayData& tray) {
    tray.mSave->mID = 0;
    tray.mSave->mProcess = 0;
    tray.mSave->mShowHead = 0;
    tray.mConfig.reset();
}

// Only the id is required, and the other members fall back to the defaults given here. A missing
// id or a member of the wrong type throws, which `LoadFiles` catches.
WishListObjects ReadRow(const Json& row) {
    return {.ID = row.at("ID").get<int>(),
            .IDHead = row.value("IDHead", 0),
            .TargetDescroptiontext = row.value("TargetDescroptiontext", ""),
            .IDTitleContext = row.value("IDTitleContext", ""),
            .UnlockLevel = row.value("UnlockLevel", 0),
            .condition = row.value("condition", 0),
            .TargetName = row.value("TargetName", ""),
            .TargetRequire = row.value("TargetRequire", 0),
            .RewardName = row.value("RewardName", ""),
            .RewardNumber = row.value("RewardNumber", 0),
            .ThemeID = row.value("ThemeID", 0)};
}

/// Feeds the island's changes into the wish list. The logic is made at the first change, so a run that never touches
/// the island never reads the table.
void ListenIsland() {
    IslandSignals& events = IslandEvents();
    const auto boosted = [](bool changed) {
        if (changed) WishListLogic::instance().onProgressChanged();
    };
    events.onAddTileEvent.Connect(LastingOwner(), [boosted](const std::string& name, MapTileType, int count) {
        boosted(WishListLogic::instance().MissionBoost(name, WishListObjects::kBuy, count));
    });
    events.onRolePutChangeEvent.Connect(LastingOwner(), [boosted](const std::string& role) {
        boosted(WishListLogic::instance().MissionBoost(role, WishListObjects::kPlace, 1));
    });
    events.mapDataChangeEvent.Connect(LastingOwner(), [boosted](Cell, MapTileType type) {
        // Characters advance a wish through the role event above, so a role on the map sets off no
        // recount.
        if (type == MapTileType::Role || type == MapTileType::Null) return;
        boosted(WishListLogic::instance().MissionBoostMapTilePlace());
    });
}

}  // namespace

REGISTER_STARTUP(ListenIsland);

WishListUtil& WishListUtil::instance() {
    // The wrapper reads the table while it is being built, so callers of `instance` do not have to
    // load it.
    struct Loaded {
        WishListUtil util;
        Loaded() { util.LoadFiles(); }
    };
    return PerRun<Loaded>().util;
}

void WishListUtil::LoadFiles() {
    mWishMap.clear();
    mWishList.clear();
    const std::optional<std::string> text = Resources::TryRead(kTablePath);
    if (!text) return Log::Warning("{} is missing", kTablePath);
    const Json rows = ParseJsonOrDiscarded(*text);
    if (!rows.is_array()) return Log::Warning("{} is not a list", kTablePath);
    for (const Json& json : rows) {
        WishListObjects row;
        try {
            row = ReadRow(json);
        } catch (const Json::exception&) {
            return Log::Warning("{} has a row that cannot be read", kTablePath);
        }
        if (!mWishMap.emplace(row.ID, row).second) return Log::Warning("{} repeats the id {}", kTablePath, row.ID);
        mWishList.push_back(row);
    }
    // `Select` takes the first row that fits as the one with the lowest id, and
    // `ResumeAnEndTooEarly` takes the front and back rows as the first and last wish.
    std::ranges::sort(mWishList, {}, &WishListObjects::ID);
}

const WishListObjects* WishListUtil::GetData(int id) const {
    const auto found = mWishMap.find(id);
    return found == mWishMap.end() ? nullptr : &found->second;
}

WishListLogic& WishListLogic::instance() {
    return PerRun<WishListLogic>();
}

WishListLogic::WishListLogic() {
    Init();
    // The archive keeps its address when it is replaced, so the tray's pointer still holds, but
    // the row copied into the tray belongs to the former contents.
    VIdideData::instance().onReplaced.Connect(LastingOwner(), [this] { Init(); });
}

void WishListLogic::Init() {
    WishListEntity& record = WishRecord();
    // Comes first because it may change `mNewestID` and empty the slot, and the steps below start
    // from both.
    ResumeAnEndTooEarly(record);
    mWLTDList.assign(1, WishListTrayData{.mIndex = 0, .mSave = &record.mItem1});
    WishListTrayData& tray = mWLTDList.front();
    // An empty slot after a wish that was granted waits for the next wish's level.
    if (!Waiting()) tray.mSave->mID = record.mNewestID;
    if (const WishListObjects* row = CurrentRow()) {
        tray.mConfig = *row;
        // A wish to place something is counted afresh from the map, but only while it falls short.
        // One that has reached its target stays fulfilled even if the items were taken up later.
        if (row->IsPlace() && tray.mSave->mProcess < row->TargetRequire) tray.mSave->mProcess = PlaceCount(*row);
    } else {
        tray.mSave->mID = 0;
    }
    if (record.mNewestID <= 1) record.mNewestID = 0;
    FindAndSetNowItem();
    VIdideDao::MarkChanged();
}

std::vector<WishListTrayData*> WishListLogic::datas() {
    std::vector<WishListTrayData*> trays;
    for (WishListTrayData& tray : mWLTDList) trays.push_back(&tray);
    return trays;
}

// The id plays no part, as there is a single tray to ask.
int WishListLogic::GetCompleteCountByID(int /*id*/) const {
    return mWLTDList.front().mSave->mProcess;
}

WishListTrayData* WishListLogic::GetWishItemByResName(const std::string& name) {
    for (WishListTrayData& tray : mWLTDList) {
        if (tray.mConfig && tray.mConfig->TargetName == name) return &tray;
    }
    return nullptr;
}

// Reading the flag clears it, so one new wish is reported to one caller only.
bool WishListLogic::HasNewMission() {
    return std::exchange(mHasNewItem, false);
}

// False as well while the list waits or has ended, since there is no current row then.
bool WishListLogic::IsCompleteWishList() const {
    const WishListObjects* row = CurrentRow();
    return row && mWLTDList.front().mSave->mProcess >= row->TargetRequire;
}

// True between two wishes: with `mNewestID` 4 and an empty slot, wish 4 has been granted and a
// later one has yet to open. An id without a row does not count as waiting.
bool WishListLogic::Waiting() {
    const WishListEntity& record = WishRecord();
    return record.mItem1.mID == 0 && WishListUtil::instance().GetData(record.mNewestID);
}

const WishListObjects* WishListLogic::NextWish() {
    if (!Waiting()) return nullptr;
    const int newest = WishRecord().mNewestID;
    const WishListObjects* next = nullptr;
    // Every later wish is locked, and the first that the player's level opens is taken.
    for (const WishListObjects& row : WishListUtil::instance().datas()) {
        // The lowest unlock level wins, not the lowest id: after wish 4, wish 5 at level 30 and
        // wish 6 at level 20 give wish 6. On equal levels the strict comparison keeps the row met
        // first.
        if (row.ID > newest && (!next || row.UnlockLevel < next->UnlockLevel)) next = &row;
    }
    return next;
}

// Takes back the end mark when the table still has wishes after the one done last, for instance
// because rows were added to it.
void WishListLogic::ResumeAnEndTooEarly(WishListEntity& record) {
    const std::vector<WishListObjects>& rows = WishListUtil::instance().datas();
    if (record.mNewestID != CompleteAllMisson || rows.empty()) return;
    const WishListObjects* done = WishListUtil::instance().GetData(record.mItem1.mID);
    if (!done) {
        // The slot no longer says which wish came true last. The list cannot have ended before its last wish was
        // offered, and the first wish is the one that came true for certain.
        if (M_GameData::getLastLevel() >= rows.back().UnlockLevel) return;
        done = &rows.front();
    }
    if (done->ID >= rows.back().ID) return;
    Log::Info("The wish list was marked done after wish {}, before its last: it goes on", done->ID);
    // The id of the done wish with an empty slot is the waiting state, so the choice goes on
    // behind it. If wish 4 of 10 was done last, the search resumes with the ids above 4.
    record.mNewestID = done->ID;
    record.mItem1 = {};
}

void WishListLogic::UpdateAllItems() {
    WishListEntity& record = WishRecord();
    if (record.mNewestID < 2) record.mNewestID = 0;
    // An id that the table does not know sends the search back to the start, while the end mark is
    // spared.
    if (record.mNewestID != CompleteAllMisson && !WishListUtil::instance().GetData(record.mNewestID)) {
        record.mNewestID = 0;
    }
    FindAndSetNowItem();
    // A table that lost the wishes after the one granted has nothing left to wait for.
    if (Waiting() && !NextWish()) record.mNewestID = CompleteAllMisson;
}

void WishListLogic::FindAndSetNowItem() {
    WishListEntity& record = WishRecord();
    for (WishListTrayData& tray : mWLTDList) {
        if (Select(tray, record.mNewestID)) record.mNewestID = tray.mSave->mID;
    }
}

// Gives true only when a new wish was put into the tray. It does not touch `mNewestID`, so the
// caller has to move that to the new id. After the end mark nothing is selected.
bool WishListLogic::Select(WishListTrayData& tray, int newest) {
    if (newest == CompleteAllMisson) return false;
    // A slot that is empty, or that names a later wish than `newest`, does not fit the record and
    // is cleared, along with any row copied into the tray. With `newest` 3 and slot 5, the search
    // starts again above 3.
    if (tray.mSave->mID <= 0 || newest < tray.mSave->mID) Reset(tray);
    const int reached = M_GameData::getLastLevel();
    if (tray.mConfig) {
        // The current wish stays while its level is reached. If the player's level lies below it,
        // the wish is dropped and another is sought.
        if (reached >= tray.mConfig->UnlockLevel) return false;
        Reset(tray);
    }
    for (const WishListObjects& row : WishListUtil::instance().datas()) {
        // A locked wish is passed over, not waited for. With `newest` 4 and level 25, wish 5 at
        // level 30 is skipped for wish 6 at level 20. Once `mNewestID` is 6, wish 5 is not offered
        // any more.
        if (row.UnlockLevel > reached || row.ID <= newest) continue;
        tray.mConfig = row;
        tray.mSave->mID = row.ID;
        // What already stands on the island counts from the start, so a wish to place something
        // can be fulfilled the moment it appears.
        tray.mSave->mProcess = row.IsPlace() ? PlaceCount(row) : 0;
        tray.mSave->mShowHead = 0;
        mHasNewItem = true;
        return true;
    }
    return false;
}

// Chooses the next wish in a spare slot, so the archive's own slot keeps the old wish until
// `RefershWishList` overwrites it. `mNewestID` moves on here already. The returned tray points
// into `mNextSlot`, which the next call replaces, so it must not be kept.
std::optional<WishListTrayData> WishListLogic::CompelteOneMission() {
    mNextSlot = std::make_unique<WishListItemEntity>();
    WishListTrayData next{.mIndex = 0, .mSave = mNextSlot.get()};
    if (!Select(next, WishRecord().mNewestID)) return std::nullopt;
    WishRecord().mNewestID = next.mSave->mID;
    return next;
}

void WishListLogic::RefershWishList(const WishListObjects& row) {
    WishListTrayData& tray = mWLTDList.front();
    tray.mConfig = row;
    tray.mSave->mID = row.ID;
    tray.mSave->mProcess = row.IsPlace() ? PlaceCount(row) : 0;
}

// The slot keeps its wish, from which `ResumeAnEndTooEarly` can tell where the list stopped.
void WishListLogic::FilishAllMission() {
    WishRecord().mNewestID = CompleteAllMisson;
    VIdideDao::MarkChanged();
}

bool WishListLogic::MissionBoost(const std::string& name, int condition, int count) {
    bool changed = false;
    for (WishListTrayData& tray : mWLTDList) {
        // Name and condition must both match, so buying an item does not advance a wish to place
        // it.
        if (!tray.mConfig || tray.mConfig->TargetName != name || tray.mConfig->condition != condition) continue;
        // Progress goes no further than the wish's target, however much a boost brings.
        tray.mSave->mProcess = tray.mConfig->KeptProgress(int64_t{tray.mSave->mProcess} + count);
        // A match counts as a change even when the progress already stood at its target.
        changed = true;
    }
    if (changed) VIdideDao::MarkChanged();
    return changed;
}

bool WishListLogic::MissionBoostMapTilePlace() {
    bool changed = false;
    for (WishListTrayData& tray : mWLTDList) {
        if (!tray.mConfig || !tray.mConfig->IsPlace() || tray.mSave->mProcess >= tray.mConfig->TargetRequire) continue;
        // The map is counted as a whole instead of adding one, so progress can also fall: taking
        // up one of three items turns 3 of 5 into 2 of 5. The check above ends this once the
        // target is reached.
        const int count = PlaceCount(*tray.mConfig);
        if (count == tray.mSave->mProcess) continue;
        tray.mSave->mProcess = count;
        changed = true;
    }
    if (changed) VIdideDao::MarkChanged();
    return changed;
}

void WishListLogic::testCompelteAll() {
    for (WishListTrayData& tray : mWLTDList) {
        if (tray.mSave) tray.mSave->mProcess += 999;
    }
}

// While the list waits, `mNewestID` still names the wish already granted, and its row must not
// pass for a current one.
const WishListObjects* WishListLogic::CurrentRow() const {
    return Waiting() ? nullptr : WishListUtil::instance().GetData(WishRecord().mNewestID);
}

WishProgress WishListLogic::ShownProgress() const {
    const WishListObjects* row = CurrentRow();
    if (!row) return {};
    // A wish that came true reads its target until it is granted, whatever has been taken up since: the panel pays
    // it, and must not say that it is short.
    const int saved = mWLTDList.front().mSave->mProcess;
    // Below the target, a theme wish is counted live and any other shows its saved number. With 2
    // of 5 saved and 3 theme items standing, the theme wish shows 3.
    const int cur = saved >= row->TargetRequire                         ? row->TargetRequire
                    : row->TargetName == WishListObjects::kAnyThemeItem ? ThemeCount(row->ThemeID)
                                                                        : saved;
    return {std::max(cur, 0), std::max(row->TargetRequire, 0)};
}

bool WishListLogic::GrantCurrentReward() {
    if (!IsCompleteWishList()) return false;
    const WishListObjects row = *CurrentRow();
    // The reward is added while the tray still holds the granted wish, so whatever the adding sets
    // off does not meet the next one.
    BHTileDao::AddTileWithoutType(row.RewardName, row.RewardNumber);
    // Three outcomes are possible: an open wish follows at once, later wishes exist but are
    // locked, or none is left. The second test can go by id alone, because the first has ruled out
    // an open wish. After wish 7 of 9 with the rest locked, the slot is emptied and `mNewestID`
    // stays 7.
    if (const std::optional<WishListTrayData> next = CompelteOneMission()) {
        RefershWishList(*next->mConfig);
    } else if (std::ranges::any_of(WishListUtil::instance().datas(),
                                   [&](const auto& later) { return later.ID > row.ID; })) {
        // The next wish waits for its level, and the list with it.
        Reset(mWLTDList.front());
    } else {
        WishRecord().mNewestID = CompleteAllMisson;
    }
    VIdideDao::MarkChanged();
    return true;
}

const MapItemInfo* WishListLogic::TargetItem(const std::string& name) {
    const MapConfig& config = MapConfig::instance();
    // The type that the bag gives for the name decides first, which settles a name shared by two
    // kinds. The answer of that kind is final, even when it is null.
    switch (VIdideData::Shown().tileBag.GetTileTypeByName(name)) {
        case MapTileType::Ground: return config.GetGroundTile(name);
        case MapTileType::Road: return config.GetRoadTile(name);
        case MapTileType::Grass: return config.GetGrassByName(name);
        case MapTileType::Building: return config.GetBuildingByName(name);
        default: break;
    }
    // Without a usable type from the bag, a building comes before a road, a ground and a plant.
    // This order differs from that of `MapConfig::GetItemByName`.
    for (const MapItemInfo* item : {config.GetBuildingByName(name), config.GetRoadTile(name),
                                    config.GetGroundTile(name), config.GetGrassByName(name)}) {
        if (item) return item;
    }
    return nullptr;
}

int WishListLogic::ThemeCount(int themeID) {
    const std::vector<ThemeSetDomain>& themes = MapConfig::instance().themeSet.list;
    // Themes are numbered from 1, so theme 1 is entry 0 of the list, and a number outside the list
    // counts nothing.
    if (themeID < 1 || themeID > static_cast<int>(themes.size())) return 0;
    const BHMapEntity& map = VIdideData::Shown().map;
    int count = 0;
    for (const ItemGrant& item : themes[themeID - 1].items) {
        // Roads are counted by cell, plants and buildings by main cell. Ground granted with a
        // theme adds nothing.
        switch (item.type) {
            case MapTileType::Road: count += map.road.CountCells(item.name); break;
            case MapTileType::Grass: count += map.grass.CountMainCells(item.name); break;
            case MapTileType::Building: count += map.building.CountMainCells(item.name); break;
            default: break;
        }
    }
    return count;
}

int WishListLogic::ItemCount(const std::string& name) {
    const BHMapEntity& map = VIdideData::Shown().map;
    // The counts are not added up: the first kind with any on the map gives the answer. No ground,
    // 2 buildings and 5 plants of one name give 2.
    for (const int count : {map.ground.CountCells(name), map.building.CountMainCells(name),
                            map.grass.CountMainCells(name), map.road.CountCells(name)}) {
        if (count > 0) return count;
    }
    return 0;
}

// The count is not cut off at the wish's target, so saved progress that comes from here can exceed
// it.
int WishListLogic::PlaceCount(const WishListObjects& row) {
    return row.TargetName == WishListObjects::kAnyThemeItem ? ThemeCount(row.ThemeID) : ItemCount(row.TargetName);
}

}  // namespace quintaro
