#include "island/drawing/road_layer.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_grid.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "island/camera/move_controller.h"
#include "island/drawing/ground_layer.h"
#include "island/drawing/tile_hash.h"
#include "island/items/tile_effects.h"
#include "island/panels/message_tips.h"
#include "platform/native/island_reports.h"

namespace quintaro {

REGISTER_COMPONENT(MapRoadManager);

namespace {

enum Arm { kCentre, kUp, kDown, kLeft, kRight, kArms };
constexpr Cell kArmSteps[kArms] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};

const GridData& Roads() {
    return VIdideData::Shown().map.road;
}

}  // namespace

void MapRoadManager::Bind(Binder& bind) {
    bind.Field("map", map);
    bind.Field("canInBorder", canInBorder);
}

void MapRoadManager::Awake() {
    Instance = this;
}

void MapRoadManager::Start() {
    RefreshAll();
}

void MapRoadManager::RefreshAll() {
    ClearAllRoads();
    std::vector<Cell> unknown;
    for (const GridNode& node : Roads().Nodes()) {
        if (!MapConfig::instance().GetRoadTile(node.value)) unknown.push_back(node.pos);
    }
    for (const Cell cell : unknown) BHMapDao::SetRoad(cell, "", 0);
    for (const GridNode& node : Roads().Nodes()) DrawCell(node.pos);
}

void MapRoadManager::DrawCell(Cell cell) {
    for (int arm = 0; arm < kArms; ++arm) map->Set(cell, arm, {});
    const MapItemInfo* road = MapConfig::instance().GetRoadTile(Roads().Get(cell).value);
    if (!road) return;
    for (int arm = 0; arm < kArms && arm < SizeOf(road->tilesSet); ++arm) {
        if (arm != kCentre && Roads().Get(cell + kArmSteps[arm]).IsNull()) continue;
        const auto& variants = road->tilesSet[arm].tiles;
        if (!variants.empty()) map->Set(cell, arm, variants[TileVariant(cell.x, cell.y, SizeOf(variants))]);
    }
}

void MapRoadManager::DrawAround(Cell cell) {
    for (const Cell step : kArmSteps) DrawCell(cell + step);
}

void MapRoadManager::RemoveNode(Cell cell) {
    DrawAround(cell);
}

void MapRoadManager::SetNode(Cell cell, const std::string& tileName, int rIndex) {
    if (Roads().Get(cell).value == tileName || cell == _lastPos) return;
    _lastPos = cell;
    if (!HasGroundAt(cell)) return;
    if (!canInBorder) {
        for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{-1, 0}, Cell{1, 0}}) {
            if (!HasGroundAt(cell + step)) return;
        }
    }
    if (!tileName.empty()) {
        if (BHTileDao::GetLeftCount(tileName, MapTileType::Road) == 0) {
            if (_needEndEdit) return;
            WordMsgTipManager::ShowAtPos(CellCentreOf(cell), StringExtend::LocalLanguage(LanguageConstKey::NO_TILE));
            _needEndEdit = true;
            return;
        }
        TileEffects::PlayEffectAtPos(TileEffect::PutTile, CellCentreOf(cell));
    } else {
        TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, CellCentreOf(cell));
    }
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_placed);
    BHMapDao::SetRoad(cell, tileName, rIndex);
    DrawAround(cell);
    if (tileName.empty()) return;
    LF_SDK_Interface::PutRoad(tileName, MapTileType::Road);
    ReportDecor("islanddecor_place", tileName, 1);
}

void MapRoadManager::EnableEdit(bool value) {
    const Ref<MapMouseContoller> mouse = MapMouseContoller::instance;
    if (value) return mouse->RegisterHandler(this);
    mouse->UnResigterHandler(this);
}

void MapRoadManager::OnSetRoad(Cell cell) {
    if (MapMoveController::instance) MapMoveController::instance->FlashLastMouseP();
    if (!tile || !Roads().Get(cell).IsNull() || !HasGroundAt(cell)) return;
    SetNode(cell, tile->name, NewTileIndex());
}

void MapRoadManager::DoClick(const PointerEvent& event) {
    _needEndEdit = false;
    _lastPos = {-2147483647 - 1, 0};
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x < 0 || cell.y < 0 || !tile) return;
    if (Roads().Get(cell).IsNull() && HasGroundAt(cell)) SetNode(cell, tile->name, NewTileIndex());
}

void MapRoadManager::OnMouseDrag(const PointerEvent& event) {
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x < 0 || cell.y < 0) return;
    if (tile && BHTileDao::GetLeftCount(tile->name, MapTileType::Road) != 0) return OnSetRoad(cell);
    if (MapMoveController::instance) MapMoveController::instance->MoveMap();
}

void MapRoadManager::OnMouseClickUp(const PointerEvent& event) {
    if (!_hasDrag) DoClick(event);
    _hasDrag = false;
    if (_needEndEdit) EnableEdit(false);
}

}  // namespace quintaro
