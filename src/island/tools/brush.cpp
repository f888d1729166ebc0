/*
 * Two bar buttons that each act as the pointer's handler: one paints the chosen building item,
 * road or ground along a drag, the other erases. `ToggleTool` registers a button with
 * `MapMouseContoller` or takes it off again, and a button's look is derived from who is
 * registered, so no separate flag has to be kept in step. The eraser deletes from the map's data
 * first and then from the drawn layer. A tap takes what lies uppermost, while a stroke keeps to
 * the kind found where it was pressed.
 */
#include "island/tools/brush.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_grid.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "island/drawing/ground_layer.h"
#include "island/drawing/road_layer.h"
#include "island/drawing/word_tips.h"
#include "island/items/build_bar.h"
#include "island/items/build_root.h"
#include "island/items/item_manager.h"
#include "island/items/tile_effects.h"
#include "island/roles/role_layer.h"
#include "island/tools/tile_brushes.h"
#include "platform/native/island_reports.h"

namespace quintaro {

REGISTER_COMPONENT(BrushBtt);
REGISTER_COMPONENT(QuikDelItemBtt);

namespace {

BHMapEntity& Map() {
    return VIdideData::Shown().map;
}

/// Whether `tool` is the pointer's handler now.
bool IsHandler(const IMouseHandler* tool) {
    const Ref<MapMouseContoller> mouse = MapMouseContoller::instance;
    return mouse && mouse->handler() == tool;
}

/// Takes a tool of the bar up, or puts it down if it is up. `dropTileChoice`: taking it up also drops the chosen tile.
void ToggleTool(IMouseHandler* tool, bool dropTileChoice) {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    const Ref<MapMouseContoller> mouse = MapMouseContoller::instance;
    // A second tap on a held tool ends here, so putting it down touches neither the chosen tile
    // nor the selected item.
    if (IsHandler(tool)) return mouse->UnResigterHandler(tool);
    mouse->RegisterHandler(tool);
    if (dropTileChoice) BuildBar().choiceDropped();
    MapBuildRoot::Instance->CancelNowSelect();
}

void ShowLooks(Ref<Object> on, Ref<Object> off, bool active) {
    if (on) on->SetActive(active);
    if (off) off->SetActive(!active);
}

}  // namespace

void BrushBtt::Bind(Binder& bind) {
    bind.Field("activeObj", activeObj);
    bind.Field("inActiveObj", inActiveObj);
    bind.Action("click", &BrushBtt::Click);
}

void BrushBtt::Start() {
    // Another tool can take the pointer without a click on this button, so the look is also
    // refreshed on each registration.
    MapMouseContoller::instance->onRegisterHandlerEvent.Connect(this, [this](IMouseHandler*) { RefreshState(); });
    RefreshState();
}

bool BrushBtt::active() const {
    return IsHandler(this);
}

void BrushBtt::Click() {
    // The chosen tile is kept, as `OnMouseDrag` paints with it.
    ToggleTool(this, false);
    RefreshState();
}

void BrushBtt::RefreshState() {
    ShowLooks(activeObj, inActiveObj, active());
}

// One kind is laid per step, in a fixed order: a building item in hand wins over a road tile, and
// a road tile over a ground tile. With none chosen the drag does nothing.
void BrushBtt::OnMouseDrag(const PointerEvent& event) {
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x < 0 || cell.y < 0) return;
    const Ref<MapBuildingManager> buildings = MapBuildRoot::Instance->building;
    if (buildings->itemPre) return buildings->SetBuilding(cell, *buildings->itemPre, false, false);
    if (RoadBrush::Instance && RoadBrush::Instance->tile) return RoadBrush::Instance->OnSetRoad(cell);
    if (GroundBrush::Instance && GroundBrush::Instance->groundTile) GroundBrush::Instance->OnSetGround(cell);
}

void QuikDelItemBtt::Bind(Binder& bind) {
    bind.Field("activeObj", activeObj);
    bind.Field("inActiveObj", inActiveObj);
    bind.Action("click", &QuikDelItemBtt::Click);
}

void QuikDelItemBtt::Start() {
    MapMouseContoller::instance->onRegisterHandlerEvent.Connect(this, [this](IMouseHandler*) { RefreshState(); });
    RefreshState();
}

bool QuikDelItemBtt::active() const {
    return IsHandler(this);
}

void QuikDelItemBtt::Click() {
    ToggleTool(this, true);
    RefreshState();
}

void QuikDelItemBtt::RefreshState() {
    ShowLooks(activeObj, inActiveObj, active());
}

// Picks the layer that the stroke will erase: the first one filled here in the order building,
// grass, road, ground. A stroke begun on bare road therefore passes over buildings and grass. An
// empty cell leaves the kind unchanged, which after a release is `Null`, and `DragStep` then works
// on the ground.
void QuikDelItemBtt::OnMouseClickDown(const PointerEvent& event) {
    const Cell c = MapMouseContoller::GetNodePos(event);
    if (!Map().building.Get(c).IsNull()) {
        _DrogDelType = MapTileType::Building;
    } else if (!Map().grass.Get(c).IsNull()) {
        _DrogDelType = MapTileType::Grass;
    } else if (!Map().road.Get(c).IsNull()) {
        _DrogDelType = MapTileType::Road;
    } else if (!Map().ground.Get(c).IsNull()) {
        _DrogDelType = MapTileType::Ground;
    }
}

void QuikDelItemBtt::OnMouseClickUp(const PointerEvent& event) {
    if (!_hasDrag) Tap(MapMouseContoller::GetNodePos(event));
    _hasDrag = false;
    // The next press chooses anew; a kind left over would be used by a stroke begun on an empty
    // cell.
    _DrogDelType = MapTileType::Null;
}

void QuikDelItemBtt::OnMouseDrag(const PointerEvent& event) {
    DragStep(MapMouseContoller::GetNodePos(event));
}

// Returns whether a building was there, which `Tap` uses to stop at the first layer hit. The node
// is copied, since its name and corner are still needed after the deletion.
bool QuikDelItemBtt::RemoveBuildingByTap(Cell c) {
    const GridNode node = Map().building.Get(c);
    if (node.IsNull()) return false;
    _tileType = MapTileType::Building;
    const MapItemInfo* info = MapConfig::instance().GetBuildingByName(node.value);
    // An item may cover several cells, so it is deleted from its corner, not from the tapped cell:
    // a 2 by 2 item at (20, 20) tapped at (21, 21) goes from (20, 20) on. A name the config does
    // not know counts as one cell.
    BHMapDao::DeleteBuilding(node.leftBottom, info ? info->size : Cell{1, 1});
    ReportDecor("islanddecor_destory", node.value, 1, "Eraser");
    MapItemRenderer& renderer = *MapBuildRoot::Instance->building->itemRenderer;
    // The drawn item gives the place for the effect, so it is looked up before `RemoveNode` takes
    // it away.
    if (const Ref<AMapItem> item = renderer.GetItem(node.leftBottom))
        TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, item->object()->position());
    renderer.RemoveNode(node.leftBottom);
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
    LF_SDK_Interface::PutBuiild(node.value, false, MapTileType::Building, LF_SDK_Interface::kRemoved);
    return true;
}

bool QuikDelItemBtt::RemoveGrassByTap(Cell c) {
    const GridNode node = Map().grass.Get(c);
    if (node.IsNull()) return false;
    _tileType = MapTileType::Grass;
    const MapItemInfo* info = MapConfig::instance().GetGrassByName(node.value);
    BHMapDao::DeleteGrass(node.leftBottom, info ? info->size : Cell{1, 1});
    ReportDecor("islanddecor_destory", node.value, 1, "Eraser");
    MapItemRenderer& renderer = *MapBuildRoot::Instance->grass->itemRenderer;
    if (const Ref<AMapItem> item = renderer.GetItem(node.leftBottom))
        TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, item->object()->position());
    renderer.RemoveNode(node.leftBottom);
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
    return true;
}

bool QuikDelItemBtt::RemoveRoadByTap(Cell c) {
    const GridNode node = Map().road.Get(c);
    if (node.IsNull()) return false;
    _tileType = MapTileType::Road;
    BHMapDao::SetRoad(node.pos, "", NewTileIndex());
    MapRoadManager::Instance->RemoveNode(node.pos);
    ReportDecor("islanddecor_destory", node.value, 1, "Eraser");
    TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, CellCentreOf(c));
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
    LF_SDK_Interface::PutRoad(node.value, MapTileType::Road);
    return true;
}

bool QuikDelItemBtt::RemoveGroundByTap(Cell c) {
    const GridNode node = Map().ground.Get(c);
    if (node.IsNull()) return false;
    _tileType = MapTileType::Ground;
    BHMapDao::SetGround(node.pos, "", 0);
    MapGroundManager::Instance->RemoveNode(node.pos);
    // Sent once the ground is gone from both the data and the drawing. Only a tap sends it; a
    // stroke over ground does not.
    RoleLayer::Reactions().groundDeleted(node.pos);
    ReportDecor("islanddecor_destory", node.value, 1, "Eraser");
    TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, CellCentreOf(c));
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
    LF_SDK_Interface::PutRoad(node.value, MapTileType::Ground);
    return true;
}

// Outside hidden mode each tap takes one layer, so a cell with building, grass, road and ground is
// bare after four taps. In hidden mode building and grass are passed over: the first tap takes the
// road, and the second takes the ground together with the hidden items, which would otherwise be
// left without ground.
void QuikDelItemBtt::Tap(Cell c) {
    _lastPos = c;
    if (!MapBuildRoot::Instance->hiddenMode() && (RemoveBuildingByTap(c) || RemoveGrassByTap(c))) return;
    if (RemoveRoadByTap(c)) return;
    _tileType = MapTileType::Ground;
    if (!RemoveGroundByTap(c)) return;
    // Only hidden items can still stand there.
    RemoveBuildingByTap(c);
    RemoveGrassByTap(c);
    RemoveRoadByTap(c);
}

void QuikDelItemBtt::DragStep(Cell c) {
    // Several drag events can fall in one cell; only the first is acted on, which keeps the
    // warning tip and its sound from repeating.
    if (c == _lastPos) return;
    _lastPos = c;
    switch (_DrogDelType) {
        case MapTileType::Road: {
            if (Map().road.Get(c).IsNull()) return;
            BHMapDao::SetRoad(c, "", 0);
            MapRoadManager::Instance->RemoveNode(c);
            LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
            TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, CellCentreOf(c));
            return;
        }
        case MapTileType::Grass: {
            const GridNode node = Map().grass.Get(c);
            if (node.IsNull()) return;
            const MapItemInfo* info = MapConfig::instance().GetGrassByName(node.value);
            BHMapDao::DeleteGrass(node.leftBottom, info ? info->size : Cell{1, 1});
            LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
            MapItemRenderer& renderer = *MapBuildRoot::Instance->grass->itemRenderer;
            if (const Ref<AMapItem> item = renderer.GetItem(node.leftBottom))
                TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, item->object()->position());
            renderer.RemoveNode(node.leftBottom);
            return;
        }
        case MapTileType::Building: {
            const GridNode node = Map().building.Get(c);
            if (node.IsNull()) return;
            const MapItemInfo* info = MapConfig::instance().GetBuildingByName(node.value);
            BHMapDao::DeleteBuilding(node.leftBottom, info ? info->size : Cell{1, 1});
            LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
            MapItemRenderer& renderer = *MapBuildRoot::Instance->building->itemRenderer;
            const Ref<AMapItem> item = renderer.GetItem(node.leftBottom);
            if (!item) return;
            TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, item->object()->position());
            renderer.RemoveNode(node.leftBottom);
            LF_SDK_Interface::PutBuiild(node.value, false, MapTileType::Building, LF_SDK_Interface::kRemoved);
            return;
        }
        // Ground, and also `Null` from a press on an empty cell. Ground under a road, building or
        // grass is refused with a tip, even while items are hidden, as `hiddenMode` is not asked
        // here. A stroke thus clears only bare ground.
        default: {
            if (!Map().road.Get(c).IsNull() || !Map().building.Get(c).IsNull() || !Map().grass.Get(c).IsNull()) {
                LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
                WordMsgTipManager::ShowAtPos(CellCentreOf(c),
                                             StringExtend::LocalLanguage(LanguageConstKey::CANT_DEL_GROUND));
                return;
            }
            if (Map().ground.Get(c).IsNull()) return;
            BHMapDao::SetGround(c, "", 0);
            MapGroundManager::Instance->RemoveNode(c);
            LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
            TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, CellCentreOf(c));
        }
    }
}

}  // namespace quintaro
