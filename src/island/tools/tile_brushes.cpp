/*
 * Paints and clears ground and road cells for the build tools. A release without a drag goes
 * through DoClick, a drag through OnSetGround or OnSetRoad, and both end in the brush's SetNode,
 * which checks the cell and the bag, plays the effects, stores the tile and refreshes the layer.
 * _lastPos keeps SetNode from working twice on the same cell, and _needEndEdit carries "none left"
 * from SetNode to the release, which then unregisters the brush.
 */
#include "island/tools/tile_brushes.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "island/camera/move_controller.h"
#include "island/drawing/ground_layer.h"
#include "island/drawing/road_layer.h"
#include "island/drawing/word_tips.h"
#include "island/items/tile_effects.h"
#include "platform/native/island_reports.h"

namespace quintaro {

REGISTER_COMPONENT(GroundBrush);
REGISTER_COMPONENT(RoadBrush);

namespace {

const GridData& Ground() {
    return VIdideData::Shown().map.ground;
}

const GridData& Roads() {
    return VIdideData::Shown().map.road;
}

}  // namespace

// An empty tileName clears the cell and skips the bag count; any other name needs one left in the
// bag. Painting the name that is already there is ignored.
void GroundBrush::SetNode(Cell cell, const std::string& tileName, int rIndex) {
    if (!IsOnMap(cell)) return;  // ground beyond the far edges would be paid for and saved, but never drawn
    if (Ground().Get(cell).value == tileName || cell == _lastPos) return;
    // Stored before the refusals below, so a pointer resting on a refused cell does not repeat the
    // message.
    _lastPos = cell;
    const BHMapEntity& map = VIdideData::Shown().map;
    if (tileName.empty()) {
        // Ground that still carries a road, a building or grass must stay, or those things would
        // stand on nothing.
        if (!map.road.Get(cell).IsNull() || !map.building.Get(cell).IsNull() || !map.grass.Get(cell).IsNull()) {
            WordMsgTipManager::ShowAtPos(CellCentreOf(cell),
                                         StringExtend::LocalLanguage(LanguageConstKey::CANT_DEL_GROUND));
            return;
        }
        TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, CellCentreOf(cell));
    } else {
        if (BHTileDao::GetLeftCount(tileName, MapTileType::Ground) == 0) {
            // The message shows once; the flag stays set until the next tap resets it.
            if (_needEndEdit) return;
            WordMsgTipManager::ShowAtPos(CellCentreOf(cell), StringExtend::LocalLanguage(LanguageConstKey::NO_TILE));
            _needEndEdit = true;
            return;
        }
        TileEffects::PlayEffectAtPos(TileEffect::PutTile, CellCentreOf(cell));
        TileEffects::PlayEffectAtPos(TileEffect::GroundBuild, CellCentreOf(cell));
    }
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_placed);
    BHMapDao::SetGround(cell, tileName, rIndex);
    LF_SDK_Interface::PutRoad(tileName, MapTileType::Ground);
    MapGroundManager::Instance->RemoveNode(cell);
    ReportDecor("islanddecor_place", tileName, 1);
}

void GroundBrush::EnableEdit(bool value) {
    const Ref<MapMouseContoller> mouse = MapMouseContoller::instance;
    if (value) return mouse->RegisterHandler(this);
    mouse->UnResigterHandler(this);
}

// groundTile must be set by now; OnMouseDrag checks it before calling.
void GroundBrush::OnSetGround(Cell cell) {
    if (MapMoveController::instance) MapMoveController::instance->FlashLastMouseP();
    // SetNode would replace a different ground, so this check is what limits a drag to cells
    // without any.
    if (HasGroundAt(cell) || !IsOnMap(cell)) return;
    SetNode(cell, groundTile->name, NewTileIndex());
}

void GroundBrush::DoClick(const PointerEvent& event) {
    _needEndEdit = false;
    // Forgetting the last cell lets a tap try again where the previous attempt was made. Negative
    // cells are turned away below, so the marker never equals a cell painted from here.
    _lastPos = kNoCell;
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x < 0 || cell.y < 0 || !groundTile) return;
    if (!HasGroundAt(cell)) SetNode(cell, groundTile->name, NewTileIndex());
}

void GroundBrush::OnMouseDrag(const PointerEvent& event) {
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x < 0 || cell.y < 0) return;
    // Testing the count before painting makes a drag with an empty bag pan the camera instead of
    // raising the NO_TILE message.
    if (groundTile && BHTileDao::GetLeftCount(groundTile->name, MapTileType::Ground) != 0) return OnSetGround(cell);
    if (MapMoveController::instance) MapMoveController::instance->MoveMap();
}

void GroundBrush::OnMouseClickUp(const PointerEvent& event) {
    // The tap must run before the flag is read. With a count of 0, DoClick clears _needEndEdit,
    // SetNode shows the message and sets it again, and this same release unregisters the brush.
    if (!_hasDrag) DoClick(event);
    _hasDrag = false;
    if (_needEndEdit) EnableEdit(false);
}

// Refusals for missing ground or a forbidden border are silent; only an empty bag brings a
// message. These checks apply to clearing as well as to laying.
void RoadBrush::SetNode(Cell cell, const std::string& tileName, int rIndex) {
    if (Roads().Get(cell).value == tileName || cell == _lastPos) return;
    _lastPos = cell;
    if (!HasGroundAt(cell)) return;
    if (!MapRoadManager::Instance->canInBorder) {
        // Looks at the four side neighbours, not the diagonals. For cell (4, 7) these are (4, 8),
        // (4, 6), (3, 7) and (5, 7); if one has no ground, the road is refused.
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
    MapRoadManager::Instance->RemoveNode(cell);
    // Clearing a road ends here, so only laid tiles are reported.
    if (tileName.empty()) return;
    LF_SDK_Interface::PutRoad(tileName, MapTileType::Road);
    ReportDecor("islanddecor_place", tileName, 1);
}

void RoadBrush::EnableEdit(bool value) {
    const Ref<MapMouseContoller> mouse = MapMouseContoller::instance;
    if (value) return mouse->RegisterHandler(this);
    mouse->UnResigterHandler(this);
}

void RoadBrush::OnSetRoad(Cell cell) {
    if (MapMoveController::instance) MapMoveController::instance->FlashLastMouseP();
    // Keeps a drag from replacing a road that is already there, which SetNode alone would allow.
    if (!tile || !Roads().Get(cell).IsNull() || !HasGroundAt(cell)) return;
    SetNode(cell, tile->name, NewTileIndex());
}

void RoadBrush::DoClick(const PointerEvent& event) {
    _needEndEdit = false;
    _lastPos = {-2147483647 - 1, 0};
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x < 0 || cell.y < 0 || !tile) return;
    if (Roads().Get(cell).IsNull() && HasGroundAt(cell)) SetNode(cell, tile->name, NewTileIndex());
}

void RoadBrush::OnMouseDrag(const PointerEvent& event) {
    const Cell cell = MapMouseContoller::GetNodePos(event);
    if (cell.x < 0 || cell.y < 0) return;
    // As with the ground, the count decides between laying and panning, so running out in mid-drag
    // turns the rest of the drag into camera movement.
    if (tile && BHTileDao::GetLeftCount(tile->name, MapTileType::Road) != 0) return OnSetRoad(cell);
    if (MapMoveController::instance) MapMoveController::instance->MoveMap();
}

void RoadBrush::OnMouseClickUp(const PointerEvent& event) {
    if (!_hasDrag) DoClick(event);
    _hasDrag = false;
    // Read after DoClick, which may just have found the bag empty.
    if (_needEndEdit) EnableEdit(false);
}

}  // namespace quintaro
