#include "core/island/island_store.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <utility>

#include "core/island/island_access.h"
#include "core/island/map_config.h"
#include "core/save/progress.h"
#include "core/save/signals.h"
#include "core/util/date_util.h"
#include "core/util/lookups.h"
#include "engine/base/log.h"
#include "engine/io/resources.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"

namespace quintaro {
namespace {

constexpr SavedText kSavedIsland{VIdideDao::DATA_KEY};

/// True when the island has caught up with levels won since it was last checked.
bool GrantOpenedThemes(BHArchiveEntity& archive) {
    const int reached = M_GameData::getLastLevel();
    if (archive.lv >= reached) return false;
    for (const ThemeSetDomain& theme : MapConfig::instance().themeSet.list) {
        if (theme.lv > archive.lv && theme.lv <= reached) theme.AddToData(archive);
    }
    archive.lv = reached;
    return true;
}

BHArchiveEntity NewIsland() {
    BHArchiveEntity archive;
    MapConfig::instance().initData.Init(archive);
    // Below every theme, also one that opens at level 0.
    archive.lv = -1;
    GrantOpenedThemes(archive);
    return archive;
}

/// Puts an island that cannot be read beside the save, as a damaged save is put, so that what the player built is
/// never thrown away unseen. The same text is kept once, however often the game starts before it is overwritten.
void KeepDamaged(const std::string& text) {
    std::filesystem::path copy;
    for (int number = 1; copy.empty() || std::filesystem::exists(copy); ++number) {
        copy = App::DataFolder() / fmt::format("island.damaged-{}.json", number);
        if (ReadFile(copy) == text) return;
    }
    if (!WriteFileBelow(App::DataFolder(), copy.filename(), text)) {
        Log::Warning("The island cannot be read, nor kept aside as {}: a new one is begun", copy.filename().string());
        return;
    }
    Log::Warning("The island cannot be read: it has been kept as {}, and a new one is begun", copy.filename().string());
}

/// After an edit of the island shown, which is the player's own unless a visit runs.
void MarkOwnChanged() {
    if (!VIdideData::instance().visited) VIdideDao::MarkChanged();
}

void ListenWin() {
    M_GameData::Signals().onLevelWinEvent.Connect(LastingOwner(), [](int level, int stars) {
        if (const int money = VIdideDao::OnWin(level, stars)) Log::Debug("Level {} is worth {} shells", level, money);
    });
}

}  // namespace

REGISTER_STARTUP(ListenWin);

VIdideData& VIdideData::instance() {
    return PerRun<VIdideData>();
}

VIdideData::VIdideData() {
    ReLoad();
    Scenes::OnLoaded().Connect(LastingOwner(), VIdideDao::CheckNewThemeUnLock);
    App::OnQuit().Connect(LastingOwner(), VIdideDao::Save);
    App::OnCommit().Connect(LastingOwner(), [] { instance().WriteIfChanged(); });
    // The layers and the role bag are those of the island shown; the tile bag is always the player's own.
    IslandSignals& events = IslandEvents();
    events.mapDataChangeEvent.Connect(LastingOwner(), [](Cell, MapTileType) { MarkOwnChanged(); });
    events.onRolePutChangeEvent.Connect(LastingOwner(), [](const std::string&) { MarkOwnChanged(); });
    events.onAddTileEvent.Connect(LastingOwner(),
                                  [](const std::string&, MapTileType, int) { VIdideDao::MarkChanged(); });
}

void VIdideData::WriteIfChanged() {
    if (std::exchange(changed_, false)) VIdideDao::Save();
}

void VIdideData::ReLoad() {
    std::optional<BHArchiveEntity> saved = VIdideDao::LoadData();
    if (const std::string text = kSavedIsland.Get(); !saved && !text.empty()) KeepDamaged(text);
    _data = saved ? std::move(*saved) : NewIsland();
    // The island is read at its first use in a run, which may follow the scene loads that check it: a level won
    // just before the game closed opens its theme before any screen shows the island.
    changed_ = GrantOpenedThemes(_data);
    onReplaced();
}

void VIdideData::ReLoadFromNet(BHArchiveEntity entity) {
    _data = std::move(entity);
    if (GrantOpenedThemes(_data)) changed_ = true;
    onReplaced();
}

BHArchiveEntity& VIdideData::Shown() {
    return instance().visited ? *instance().visited : Data();
}

namespace VIdideDao {

std::optional<BHArchiveEntity> LoadData() {
    std::optional<BHArchiveEntity> archive = BHArchiveEntity::FromJson(kSavedIsland.Get());
    if (archive) KeepToLevelsWon(*archive, M_GameData::getLastLevel());
    return archive;
}

void MarkChanged() {
    VIdideData::instance().changed_ = true;
}

std::string Save() {
    VIdideData::instance().changed_ = false;
    VIdideData::Data().saveTime = DateUtil::FormateDateTime(DateTime::Now());
    std::string text = GetData();
    kSavedIsland.Set(text);
    return text;
}

std::string GetData() {
    return VIdideData::Data().ToJson();
}

void SetData(std::string_view text) {
    if (text.empty()) {
        kSavedIsland.Delete();
    } else {
        kSavedIsland.Set(text);
    }
    VIdideData::instance().ReLoad();
}

void CheckNewThemeUnLock() {
    GrantOpenedThemes(VIdideData::Data());
}

void SetThemeFlagCheckLv(int level) {
    VIdideData::Data().themeFlagCheckLv = level;
}

namespace {

constexpr int kThemeBonus = 1000;

}  // namespace

int OnWin(int level, int stars) {
    const int reached = M_GameData::getLastLevel();
    if (reached != level + 1 || VIdideData::Data().lv >= reached) return 0;

    const MapConfig& config = MapConfig::instance();
    const WinMoneyAddSetting& money = config.winMoneySet;
    const auto openedThemes = static_cast<int>(std::ranges::count(config.themeSet.list, reached, &ThemeSetDomain::lv));
    const std::array byStars{0, money.star1, money.star2, money.star3};
    return money.baseAdd + openedThemes * kThemeBonus + Common_Expand::getVal(byStars, stars, 0);
}

int MostMoneyBelow(int reached) {
    const MapConfig& config = MapConfig::instance();
    const WinMoneyAddSetting& money = config.winMoneySet;
    const int64_t perLevel = money.baseAdd + std::max({0, money.star1, money.star2, money.star3});
    const auto themes = std::ranges::count_if(
        config.themeSet.list, [&](const ThemeSetDomain& theme) { return theme.lv > 1 && theme.lv <= reached; });
    const int64_t most = std::max(0, reached - 1) * std::max<int64_t>(0, perLevel) + themes * int64_t{kThemeBonus};
    return static_cast<int>(std::min<int64_t>(most, std::numeric_limits<int>::max()));
}

void KeepToLevelsWon(BHArchiveEntity& archive, int reached) {
    archive.lv = std::clamp(archive.lv, -1, reached);
    archive.themeFlagCheckLv = std::clamp(archive.themeFlagCheckLv, 0, std::max(archive.lv, 0));
    archive.money = std::clamp(archive.money, 0, MostMoneyBelow(reached));
}

}  // namespace VIdideDao
}  // namespace quintaro
