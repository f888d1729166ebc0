/*
 * Runs visits to other islands and the way home from them. A visit hangs on one value, the visited
 * archive: while it is set, `isPreviewMode` holds and the shown island is the visited one, and the
 * host kept beside it feeds the panel. `StartVisit` sets both before the visit's scene loads,
 * `PreviewUI` reads them there, and `ExitClick` clears them before the map's scene loads. The
 * developers' helpers write the player's island to a file, visit the one kept in the resources, or
 * fill the player's island at random.
 */
#include "island/preview_switch.h"

#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_config.h"
#include "core/sound/level_sounds.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/io/resources.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "platform/native/sdk_agent.h"
#include "platform/server/island_envelope.h"
#include "toolkit/loading_curtain.h"

namespace quintaro {
namespace {

constexpr int kFirstCell = 17;
constexpr int kLastCell = 41;
constexpr float kChance = 0.7f;
constexpr char kMissing[] = "没有找到文件Save.txt";
constexpr char kVisitScene[] = "PreViewSence";
constexpr char kMapScene[] = "MapSence";

/// An island resource, read as an envelope; nothing, and the error logged, when it is missing.
std::optional<BHArchiveEntity> ReadIsland(const std::string& resource) {
    const std::optional<std::string> text = Resources::TryRead(resource + ".txt");
    if (!text) {
        Log::Error("{}", kMissing);
        return std::nullopt;
    }
    return PreviewSwtichInterface::DecompressData(*text);
}

}  // namespace

PreviewModeLogic& PreviewModeLogic::instance() {
    return PerRun<PreviewModeLogic>();
}

void PreviewModeLogic::Init(FBFriendData host, BHArchiveEntity archive) {
    mOrgData = std::move(host);
    VIdideData::instance().visited = std::move(archive);
}

void PreviewModeLogic::UnLoad() {
    mOrgData = {};
    VIdideData::instance().visited.reset();
}

bool PreviewModeLogic::isPreviewMode() const {
    return VIdideData::instance().visited.has_value();
}

void PreviewSwtichInterface::StartVisit(FBFriendData host, BHArchiveEntity archive) {
    // Must come before the scene is loaded: `PreviewUI::Start` takes the name and picture from
    // here, and without an archive it would find no visit running.
    PreviewModeLogic::instance().Init(std::move(host), std::move(archive));
    M_Functions::SetFriendStartTime();
    LoadingManager::startLoading(M_LoadingSence::LoadingPreview, [] { Scenes::Load(kVisitScene); });
}

void PreviewSwtichInterface::VisiteNPCisLand(FBFriendData host) {
    // An index out of range still leads to an island: 0 reads Save1 and, with three neighbours, 9
    // reads Save3.
    const int neighbour = std::clamp(host.mNPCIndex, 1, kNeighbours);
    std::optional<BHArchiveEntity> island = ReadIsland(fmt::format("IslandData/NPC/Save{}", neighbour));
    // The panel shows the face of the neighbour whose island it is.
    host.mNPCIndex = neighbour;
    // When no island could be read, no visit starts and the present scene stays.
    if (island) StartVisit(std::move(host), std::move(*island));
}

void PreviewSwtichInterface::PreViewisland() {
    std::optional<BHArchiveEntity> island = ReadIsland("IslandData/Self/Save");
    if (island) StartVisit({.mFBname = "test"}, std::move(*island));
}

void PreviewSwtichInterface::SaveIslandToFile() {
    // Below `Resources` this is the path that `PreViewisland` reads, with the .txt that
    // `ReadIsland` adds.
    const std::filesystem::path file = "VIdide/Resources/IslandData/Self/Save.txt";
    if (!WriteFileBelow(App::DataFolder(), file, GetIslandCompeleteData())) {
        return Log::Error("{} cannot be written", (App::DataFolder() / file).string());
    }
    Log::Info("The island is in {}", (App::DataFolder() / file).string());
}

REGISTER_COMPONENT(PreviewUI);

void PreviewUI::Bind(Binder& bind) {
    bind.Field("mPlayerName", mPlayerName);
    bind.Field("m_headPic", m_headPic);
    bind.Field("HeadStoreList", HeadStoreList);
    bind.Action("exit", &PreviewUI::ExitClick);
}

void PreviewUI::Start() {
    LoadingManager::endLoading();
    mPlayerName->SetText("");
    const PreviewModeLogic& logic = PreviewModeLogic::instance();
    if (!logic.isPreviewMode()) return;
    const FBFriendData& host = logic.host();
    mPlayerName->SetText(
        LanguageUtil::ReplaceParam(LanguageUtil::instance().DirectGetByKey("fb_friend"), "name", host.mFBname));
    // A neighbour's number starts at 1 and the list at 0, so neighbour 3 takes entry 2. A friend
    // whose picture has not been fetched leaves the image as the scene set it.
    if (host.mNPCIndex != 0) {
        m_headPic->picture = GetNPCINdex(host.mNPCIndex - 1);
    } else if (host.mTexData) {
        m_headPic->picture = host.mTexData;
    }
}

Picture PreviewUI::GetNPCINdex(int index) const {
    if (HeadStoreList.empty()) return {};
    return HeadStoreList[index < 0 || index >= static_cast<int>(HeadStoreList.size()) ? 0 : index];
}

void PreviewUI::ExitClick() {
    // Cleared first, so that the map's scene finds the player's own island when it loads.
    PreviewModeLogic::instance().UnLoad();
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    LoadingManager::startLoading(M_LoadingSence::LoadingFromPreview, [] { Scenes::Load(kMapScene); });
    LF_SDKAgent::Instance().FirebaseEvent("friends_exit", "usetime",
                                          static_cast<int>(M_Functions::GetFriendUsedTime()));
}

void RandomIsland() {
    const MapConfig& config = MapConfig::instance();
    BHMapEntity& map = VIdideData::Data().map;
    map.ground.Clear();
    map.building.Clear();
    const int grounds = static_cast<int>(config.groundTiles.size()),
              buildings = static_cast<int>(config.buildings.size());
    for (int x = kFirstCell; x <= kLastCell; ++x) {
        for (int y = kFirstCell; y <= kLastCell; ++y) {
            // A cell that fails here gets neither ground nor building, so a building comes with
            // chance 0.7 * 0.7 = 0.49.
            if (Random::Value() > kChance) continue;
            // The first and the last ground, and the last building, are left out.
            if (grounds > 2)
                map.ground.SetNode({x, y}, config.groundTiles[Random::Range(1, grounds - 1)].name, {1, 1}, false);
            if (Random::Value() > kChance || buildings < 2) continue;
            // The upper bound is not drawn: with 4 buildings the index is 0 to 2. A single
            // building would leave nothing to draw from, hence the test above.
            const MapItemInfo& building = config.buildings[Random::Range(0, buildings - 1)];
            map.building.SetNode({x, y}, building.name, building.size, false);
        }
    }
    Scenes::Load(kMapScene);
}

}  // namespace quintaro
