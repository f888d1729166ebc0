/*
 * Places and selects items on the island's two layers, buildings and grass, with one shared base
 * and a small class per layer for its data calls. At start BeforeInit clears broken nodes from the
 * layer, and only then does the renderer get it. As the active mouse tool, a manager turns a tap
 * into a selection or a placement, and a drag into a row of buildings or a move of the map.
 * Placements go through SetNode, which checks, stores, reports and then shows the item.
 * _needEndEdit carries a run-out stock from SetNode to the release of the pointer, where the tool
 * is switched off.
 */
#include "island/items/item_manager.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_grid.h"
#include "core/save/settings.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "island/camera/move_controller.h"
#include "island/drawing/grid_tips.h"
#include "island/drawing/ground_layer.h"
#include "island/drawing/word_tips.h"
#include "island/items/build_bar.h"
#include "island/items/build_root.h"
#include "island/items/tile_effects.h"
#include "island/roles/role_layer.h"
#include "platform/native/island_reports.h"

namespace quintaro {

REGISTER_COMPONENT(MapBuildingManager);
REGISTER_COMPONENT(MapGrassManager);

namespace {

constexpr char kHouse[] = "pingfang";
constexpr char kCastle[] = "chengbao";

GridData& OwnLayer(bool grass) {
    BHMapEntity& map = VIdideData::Shown().map;
    return grass ? map.grass : map.building;
}

}  // namespace

void AMapItemManager::Bind(Binder& bind) {
    bind.Field("itemRenderer", itemRenderer);
}

void AMapItemManager::Start() {
    Init();
}

void AMapItemManager::Init() {
    BeforeInit();
    itemRenderer->Init([this]() -> const GridData& { return data(); }, IsGrass());
}

const MapItemInfo* AMapItemManager::GetPrefab(const std::string& name) const {
    return IsGrass() ? MapConfig::instance().GetGrassByName(name) : MapConfig::instance().GetBuildingByName(name);
}

// Two passes leave only whole items. The first drops nodes of unknown items and the main cell of
// any item with a missing or foreign part; the second drops parts whose main cell is gone or whose
// offset is outside the item's size. For a 2 by 2 item at (3, 4) without its part (4, 5), the
// first pass clears (3, 4) and the second clears (3, 5) and (4, 4).
void AMapItemManager::BeforeInit() {
    GridData& layer = OwnLayer(IsGrass());
    std::vector<Cell> drop;
    for (const GridNode& node : layer.Nodes()) {
        const MapItemInfo* prefab = GetPrefab(node.value);
        if (!prefab) {
            drop.push_back(node.pos);
            continue;
        }
        if (node.value == kHouse && M_GameData::RepeatPutHouse() == M_GameData::kHouseToPut)
            M_GameData::SetRepeatPutHouse(M_GameData::kHousePut);
        if (!node.IsMainNode() || prefab->size.x < 1 || prefab->size.y < 1) continue;
        for (int i = 0; i < prefab->size.x; ++i) {
            for (int j = 0; j < prefab->size.y; ++j) {
                if (i == 0 && j == 0) continue;
                const GridNode part = layer.Get(node.pos + Cell{i, j});
                if (part.IsNull() || part.leftBottom != node.pos || part.value != node.value) {
                    drop.push_back(node.pos);
                    // Ends the outer loop too, so that a main cell is listed once however many
                    // parts are wrong.
                    i = prefab->size.x;
                    break;
                }
            }
        }
    }
    // Cells are cleared after the walk, so the layer does not change while its nodes are being
    // read. The second pass must come after this, as it looks for main cells that are now empty.
    for (const Cell cell : drop) layer.Set(cell, {});
    drop.clear();
    for (const GridNode& node : layer.Nodes()) {
        const MapItemInfo* prefab = GetPrefab(node.value);
        const Cell d = node.pos - node.leftBottom;
        const GridNode main = layer.Get(node.leftBottom);
        const bool keeps = prefab && d.x >= 0 && d.y >= 0 && d.x < prefab->size.x && d.y < prefab->size.y &&
                           !main.IsNull() && main.value == node.value;
        if (!keeps) drop.push_back(node.pos);
    }
    for (const Cell cell : drop) layer.Set(cell, {});
}

// Centres the item on the tapped cell and gives its lower left cell. Halves are cut off, so even
// sizes reach further right and up: for a tap at (5, 5), a size of 3 by 2 gives (4, 5).
Cell AMapItemManager::MainCellOf(Cell p, Cell size) {
    return {p.x - static_cast<int>((size.x - 1) / 2.0f), p.y - static_cast<int>((size.y - 1) / 2.0f)};
}

// Each cell needs ground below it and must be free in this manager's own layer. The other layer is
// not looked at, so grass and a building can share a cell.
bool AMapItemManager::CanPutBuilding(Cell main, Cell size) const {
    const GridData& ground = VIdideData::Shown().map.ground;
    for (int i = main.x; i < main.x + size.x; ++i) {
        for (int j = main.y; j < main.y + size.y; ++j) {
            if (ground.Get({i, j}).IsNull() || !data().Get({i, j}).IsNull()) return false;
        }
    }
    return true;
}

void AMapItemManager::ShowTips(Cell main, Cell size) {
    MapGridTipManager::instance->ShowAndHideTip(main, size, CanPutBuilding(main, size), false);
}

void AMapItemManager::HideTip() {
    MapGridTipManager::instance->HideTip();
}

void AMapItemManager::OnSetBuild(Cell p, const MapItemInfo& prefab, bool, bool) {
    const Cell main = MainCellOf(p, prefab.size);
    if (CanPutBuilding(main, prefab.size)) return SetNode(p, prefab, false, false);
    ShowTips(main, prefab.size);
}

// The order of the checks decides what the player sees: a second feature item, a main cell below
// zero, a taken cell, an empty stock, and last the full footprint. Nothing is stored until all
// have passed.
void AMapItemManager::SetNode(Cell p, const MapItemInfo& prefab, bool selectOld, bool showTip) {
    GridData& layer = OwnLayer(IsGrass());
    // A feature item may stand once on its layer. A further try shows the message and ends the
    // tool at once, without waiting for the release.
    if (prefab.feature && layer.CountMainCells(prefab.name) > 0) {
        WordMsgTipManager::ShowAtPos(CellCentreOf(p), StringExtend::LocalLanguage(LanguageConstKey::NO_TILE));
        EnableEdit(false);
        BuildBar().choiceDropped();
        return;
    }
    const Cell main = MainCellOf(p, prefab.size);
    if (main.x < 0 || main.y < 0) return ShowTips(main, prefab.size);
    if (!layer.Get(p).IsNull()) {
        if (selectOld) SelectBuilding(p);
        return;
    }
    if (!prefab.feature && BHTileDao::GetLeftCount(prefab.name, kind()) == 0) {
        // During a drag this is reached for cell after cell; the flag lets the message show once
        // and leaves the shutdown to OnMouseClickUp.
        if (_needEndEdit) return;
        _needEndEdit = true;
        WordMsgTipManager::ShowAtPos(CellCentreOf(p), StringExtend::LocalLanguage(LanguageConstKey::NO_TILE));
        return;
    }
    // Shown before the test below, so that a refused spot gets its tip as well.
    if (showTip) ShowTips(main, prefab.size);
    if (!CanPutBuilding(main, prefab.size)) return;
    const char* sound = prefab.name == kCastle  ? M_AudioName::Build_decorate_event_placed
                        : prefab.name == kHouse ? M_AudioName::Build_decorate_skin_placed
                                                : M_AudioName::Build_decorate_placed;
    LevelSounds::PlayAudio(sound);
    const bool reverse = TemplateIsReverse(prefab.name);
    SetData(main, prefab.name, prefab.size, reverse);
    RoleLayer::Reactions().buildSucceed();
    LF_SDK_Interface::PutBuiild(prefab.name, prefab.feature, kind(), LF_SDK_Interface::kPut);
    ReportDecor("islanddecor_place", prefab.name, 1);
    const Ref<AMapItem> item = itemRenderer->MakeItem(prefab);
    // A building's mirroring is read back from the stored node, where a negative rIndex means
    // mirrored, so SetData has to run first. Grass stores no mirroring and takes the template's.
    item->isReverse = !IsGrass() && OwnLayer(false).Get(main).rIndex < 0;
    if (IsGrass()) item->isReverse = reverse;
    itemRenderer->SetItemAtPos(item, main);
    item->object()->SetActive(true);
    item->Birth();
    if (prefab.feature) EnableEdit(false);
}

// Switching on ends the previous tool through RegisterHandler. Switching off leaves the object
// active and does not disturb another tool that has taken over; the event is raised in both cases.
void AMapItemManager::EnableEdit(bool value) {
    const Ref<MapMouseContoller> mouse = MapMouseContoller::instance;
    if (value) {
        object()->SetActive(true);
        mouse->RegisterHandler(this);
    } else {
        mouse->UnResigterHandler(this);
    }
    onEditChangeEvent();
}

// Any cell of an item will do, since its node points to the lower left cell under which the
// renderer finds the item.
void AMapItemManager::SelectBuilding(Cell p) {
    const GridNode node = data().Get(p);
    if (node.IsNull()) return;
    if (const Ref<AMapItem> item = itemRenderer->GetItem(node.leftBottom))
        MapBuildRoot::Instance->SelectObj(item.get());
}

void AMapItemManager::SetDefaultBuiding() {
    if (itemPre) SetNode(kDefaultBuildingCell, *itemPre, false, false);
}

// An item under the pointer goes before placing a new one, first on the own layer and then on the
// other.
void AMapItemManager::Tap(const PointerEvent& event) {
    _needEndEdit = false;
    const Cell p = MapMouseContoller::GetNodePos(event);
    if (p.x < 0 || p.y < 0) return;
    const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
    Ref<AMapItem> found;
    if (const GridNode own = data().Get(p); !own.IsNull()) {
        found = itemRenderer->GetItem(own.leftBottom);
    } else {
        const Ref<AMapItemManager> other =
            IsGrass() ? Ref<AMapItemManager>(root->building) : Ref<AMapItemManager>(root->grass);
        if (const GridNode node = other->data().Get(p); !node.IsNull())
            found = other->itemRenderer->GetItem(node.leftBottom);
    }
    if (!found) {
        if (!itemPre) return;
        const Cell main = MainCellOf(p, itemPre->size);
        // The tip must be worked out before SetNode fills the cells, as the same test would then
        // find them taken.
        ShowTips(main, itemPre->size);
        if (CanPutBuilding(main, itemPre->size)) return SetNode(p, *itemPre, false, false);
        return ShowTips(main, itemPre->size);
    }
    // Selecting comes before the tool is switched off; unregistering raises no
    // onRegisterHandlerEvent, so MapBuildRoot keeps the selection.
    root->SelectObj(found.get());
    EnableEdit(false);
    BuildBar().choiceDropped();
}

// A release after a drag places nothing more, but still ends the tool if the stock ran out on the
// way.
void AMapItemManager::OnMouseClickUp(const PointerEvent& event) {
    if (!_hasDrag) Tap(event);
    _hasDrag = false;
    if (!_needEndEdit) return;
    EnableEdit(false);
    BuildBar().choiceDropped();
}

// While a building is chosen and its count is not zero, the drag sets one on each fitting cell it
// reports; otherwise it moves the map.
void AMapItemManager::OnMouseDrag(const PointerEvent& event) {
    const Cell p = MapMouseContoller::GetNodePos(event);
    if (p.x < 0 || p.y < 0) return;
    const Ref<MapBuildingManager> buildings = MapBuildRoot::Instance->building;
    if (buildings->itemPre && BHTileDao::GetLeftCount(buildings->itemPre->name, MapTileType::Building) != 0)
        return buildings->SetBuilding(p, *buildings->itemPre, false, false);
    if (MapMoveController::instance) MapMoveController::instance->MoveMap();
}

const GridData& MapBuildingManager::data() const {
    return VIdideData::Shown().map.building;
}

void MapBuildingManager::SetData(Cell mainPos, const std::string& itemName, Cell size, bool IsReverse) {
    BHMapDao::SetBuilding(mainPos, itemName, size, IsReverse);
}

void MapBuildingManager::DeleteData(Cell mainPos, Cell size) {
    BHMapDao::DeleteBuilding(mainPos, size);
}

// Goes through OnSetBuild, which tests the footprint first and passes false for both flags, so
// neither selectOld nor showTip has an effect here.
void MapBuildingManager::SetBuilding(Cell p, const MapItemInfo& prefab, bool selectOld, bool showTip) {
    if (MapMoveController::instance) MapMoveController::instance->FlashLastMouseP();
    OnSetBuild(p, prefab, selectOld, showTip);
}

void MapBuildingManager::SetDefaultBuiding() {
    AMapItemManager::SetDefaultBuiding();
    if (M_GameData::RepeatPutHouse() == M_GameData::kHouseToPut) M_GameData::SetRepeatPutHouse(M_GameData::kHousePut);
}

const GridData& MapGrassManager::data() const {
    return VIdideData::Shown().map.grass;
}

// The mirroring flag is dropped because SetGrass takes none; SetNode puts it on the new item
// itself.
void MapGrassManager::SetData(Cell mainPos, const std::string& itemName, Cell size, bool) {
    BHMapDao::SetGrass(mainPos, itemName, size);
}

void MapGrassManager::DeleteData(Cell mainPos, Cell size) {
    BHMapDao::DeleteGrass(mainPos, size);
}

}  // namespace quintaro
