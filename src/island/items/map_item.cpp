/*
 * Carries out the edits of a placed item and keeps store, scene and tips in step. Setup dresses
 * the item; a drag then runs through OnBeginDrag, MoveTo and OnEndDrag, and only the last writes
 * to the store, so a refused drop changes nothing there. Deleting and turning start from the
 * buttons that Select raises. Lifts and pops move the inner look object, while the outer object
 * carries position and mirror, so the two kinds of change do not overwrite each other.
 */
#include "island/items/map_item.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/map_grid.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "island/drawing/grid_tips.h"
#include "island/items/build_root.h"
#include "island/items/item_manager.h"
#include "island/items/item_renderer.h"
#include "island/items/tile_effects.h"
#include "island/roles/role_layer.h"
#include "platform/native/island_reports.h"

namespace quintaro {

REGISTER_COMPONENT(ItemPopHandler);
REGISTER_COMPONENT(MapBuilding);
REGISTER_COMPONENT(MapGrass);

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kFaceAgainSeconds = 0.05f;
/// An item's picture is this much wider than its cells.
constexpr float kLookOverhang = 1.25f;

struct TemplateMirrors {
    std::map<std::string, bool, std::less<>> reversed;
};

}  // namespace

// A name that was never set counts as not mirrored, and asking about it adds no entry.
bool TemplateIsReverse(const std::string& name) {
    const auto& reversed = PerRun<TemplateMirrors>().reversed;
    const auto found = reversed.find(name);
    return found != reversed.end() && found->second;
}

void SetTemplateIsReverse(const std::string& name, bool value) {
    PerRun<TemplateMirrors>().reversed[name] = value;
}

void ItemPopHandler::Bind(Binder& bind) {
    bind.Field("look", look);
}

// Taken from the item rather than from the look's present height, which may be halfway through a
// motion.
float ItemPopHandler::RestY() const {
    const Ref<AMapItem> item = Get<AMapItem>();
    return item ? item->lookRest().y : 0;
}

// The target is an absolute height, so lifting twice does not raise the picture twice.
void ItemPopHandler::DragUp() {
    tween::Kill(look);
    tween::LocalMoveY(look, RestY() + kLift, kPopSeconds);
}

void ItemPopHandler::PutDown() {
    tween::Kill(look);
    tween::LocalMoveY(look, RestY(), kPopSeconds / 2);
    // A birth or bounce killed midway can leave the look at another scale, so the new bounce is
    // started from full size.
    look->SetScale(Vec3(1));
    tween::PunchScale(look, Vec3(0.12f, -0.12f, 0), kPopSeconds);
}

void ItemPopHandler::Delete() {
    tween::Kill(look);
    tween::Scale(look, 0.0f, kDeleteSeconds).SetEase(Ease::InBack);
    // The timer, not the end of the tween, destroys the object; both use kDeleteSeconds, so the
    // shrinking is not cut short.
    delayCall(object(), kDeleteSeconds, [item = object()] { Destroy(item); });
}

void ItemPopHandler::Birth() {
    tween::Kill(look);
    look->SetScale(Vec3(0.01f));
    tween::Scale(look, 1.0f, kPopSeconds * 1.5f).SetEase(Ease::OutBack);
}

void AMapItem::Bind(Binder& bind) {
    bind.Field("look", look);
    bind.Field("sprite", sprite);
    bind.Field("isDownLayer", isDownLayer);
}

void AMapItem::Awake() {
    _aniHandler = Get<AItemAniHandler>();
}

// Order matters: ShowPicture measures with size, and AddTapAnswer names the item in its errors.
// Only a pointer to the configuration entry is kept, so the entry must outlive the item.
void AMapItem::Setup(const MapItemInfo& item) {
    info = &item;
    itemName = item.name;
    size = item.size;
    cost = item.cost;
    useGold = item.useGold;
    feature = item.feature;
    lv = item.lv;
    AddTapAnswer(item.tap);
    isReverse = TemplateIsReverse(item.name);
    ShowPicture(item.sprites.empty() ? item.iconSet.sprite : item.sprites.front());
}

void AMapItem::ShowVariant(int rIndex) {
    // The flag is set by the first call even when there is nothing to choose, so later moves and
    // turns keep the picture.
    if (std::exchange(_variantShown, true) || !info || info->sprites.size() < 2) return;
    const int64_t count = static_cast<int64_t>(info->sprites.size());
    // The sign is dropped because it holds the mirror: with three pictures, 7 and -7 both pick
    // index 1. Widening to 64 bits first keeps the absolute value of the smallest int from
    // overflowing.
    ShowPicture(info->sprites[static_cast<size_t>(std::abs(static_cast<int64_t>(rIndex)) % count)]);
}

void AMapItem::ShowPicture(Picture picture) {
    sprite->picture = picture;
    // The picture stands on the rectangle's front edge and is as wide as the rectangle.
    const float cells = static_cast<float>(std::max(size.x, size.y)) * MapGrid::Instance->cellSize.x;
    // With cells 1 wide, a 2 by 2 item and a picture of 5 by 8 give a scale of 2 * 1.25 / 5 = 0.5
    // and a resting height of 8 * 0.5 / 2 - 0.5 = 1.5. Without a picture the scale is 1 and the
    // box falls back to the cells.
    const float scale = picture ? cells * kLookOverhang / picture.size().x : 1;
    lookRest_ = {0, picture ? picture.size().y * scale / 2 - size.y * 0.5f * 0.5f : 0, 0};
    look->SetLocalPosition(lookRest_);
    look->SetScale(Vec3(1));
    sprite->object()->SetScale(Vec3(scale, scale, 1));
    object()->sizeDelta = picture ? picture.size() * scale : Vec2(cells);
    // The touch area takes the picture's drawn size and resting place, so it covers the picture
    // and not just the cells.
    if (Ref<Collider> collider = Get<Collider>()) {
        collider->size = object()->sizeDelta;
        collider->offset = Vec2(look->localPosition());
    }
}

// A wrong name in the configuration is logged and does not stop the item from being set up.
void AMapItem::AddTapAnswer(const std::string& component) {
    if (component.empty()) return;
    const ComponentType* type = FindComponentType(component);
    if (!type)
        return Log::Error("The island item {} answers a tap with {}, which is not a component", itemName, component);
    Component& added = object()->Add(*type);
    if (!dynamic_cast<IBuildingNormalClickHandler*>(&added)) {
        Log::Error("The island item {} answers a tap with {}, which cannot take one", itemName, component);
    }
}

void AMapItem::Init(int sortingOrder) {
    object()->SetOrder(sortingOrder);
}

// Needs a live build root whose managers have their renderers; neither is tested here.
MapItemRenderer& AMapItem::Renderer() const {
    const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
    return layerType() == MapTileType::Building ? *root->building->itemRenderer : *root->grass->itemRenderer;
}

void AMapItem::ShowMirrored(bool mirrored) {
    object()->SetScale(Vec3(mirrored ? -1 : 1, 1, 1));
}

void AMapItem::Select() {
    MapGridTipManager::instance->ShowTip(pos, size, true, true);
    MapGridTipManager::instance->ShowDeleteTipBtt(
        pos, size,
        [item = Ref<AMapItem>(this)] {
            // The Ref is tested in case the item is gone by the time the button is pressed.
            if (item) item->OnDeleteBttClick();
        },
        [item = Ref<AMapItem>(this)] {
            if (item) item->OnReverseBttClick();
        });
}

void AMapItem::SelectDrag() {
    MapGridTipManager::instance->ShowTip(pos, size, true, false);
    MapGridTipManager::instance->HideTipBtt();
}

void AMapItem::CancelSelect() {
    if (MapGridTipManager::instance) MapGridTipManager::instance->HideAllTip();
}

void AMapItem::OnBeginDrag() {
    // This is both the cell a refused drop returns to and the mark by which CanUseAtPos knows the
    // item's own nodes.
    oldPos = pos;
    DragUp();
}

void AMapItem::OnEndDrag() {
    PutDown();
    MapBuildRoot::Instance->CancelNowSelect();
    if (!CanUseAtPos(pos)) {
        pos = oldPos;
        return Renderer().ShowItemToPos(*this, oldPos, false);
    }
    // Erasing comes first because the rectangles may overlap: moving a 2 by 2 item from (4, 4) to
    // (5, 4) shares column 5, which a later erase would clear again.
    EraseAt(oldPos);
    StoreAt(pos);
    // The renderer still files the item under its old cell, since MoveTo does not change the map.
    Renderer().MoveNode(oldPos, pos);
}

void AMapItem::MoveTo(Cell newPos) {
    pos = newPos;
    Renderer().ShowItemToPos(*this, newPos, false);
}

GridNode AMapItem::GetData(Cell cell) const {
    const BHMapEntity& map = VIdideData::Shown().map;
    return (layerType() == MapTileType::Building ? map.building : map.grass).Get(cell);
}

void AMapItem::PutDown() {
    TileEffects::PlayEffectAtPos(TileEffect::PutTile, object()->position());
    if (_aniHandler) _aniHandler->PutDown();
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_placed);
}

void AMapItem::Delete() {
    object()->catchesPointer = false;  // a tap during the delete motion finds nothing
    if (MapGridNodeTipManager::instance) MapGridNodeTipManager::instance->Refresh();
    TileEffects::PlayEffectAtPos(TileEffect::DeleteTile, object()->position());
    if (_aniHandler) return _aniHandler->Delete();
    Destroy(object());
}

void AMapItem::DragUp() {
    if (_aniHandler) _aniHandler->DragUp();
}

void AMapItem::Birth() {
    if (MapGridNodeTipManager::instance) MapGridNodeTipManager::instance->Refresh();
    TileEffects::PlayEffectAtPos(TileEffect::PutTile, object()->position());
    if (_aniHandler) _aniHandler->Birth();
}

// Own nodes are recognised by their main cell being oldPos. A 2 by 2 item lifted at (4, 4) and
// tested at (5, 4) finds itself in column 5, so on its layer only column 6 must be empty. The
// other layer is not consulted.
bool AMapItem::CanUseAtPos(Cell main) const {
    const GridData& ground = VIdideData::Shown().map.ground;
    for (int i = main.x; i < main.x + size.x; ++i) {
        for (int j = main.y; j < main.y + size.y; ++j) {
            if (ground.Get({i, j}).IsNull()) return false;
            const GridNode node = GetData({i, j});
            if (!node.IsNull() && node.leftBottom != oldPos) return false;
        }
    }
    return true;
}

void MapBuilding::StoreAt(Cell mainPos) const {
    BHMapDao::SetBuilding(mainPos, itemName, size, isReverse);
}

void MapBuilding::EraseAt(Cell mainPos) const {
    BHMapDao::DeleteBuilding(mainPos, size);
}

void MapGrass::StoreAt(Cell mainPos) const {
    BHMapDao::SetGrass(mainPos, itemName, size);
}

void MapGrass::EraseAt(Cell mainPos) const {
    BHMapDao::DeleteGrass(mainPos, size);
}

void MapBuilding::OnReverseBttClick() {
    GridNode node = VIdideData::Shown().map.building.Get(pos);
    // The sign is the mirror and the magnitude picks the picture, so 7 becomes -7 and the same
    // picture is shown turned.
    node.rIndex = -node.rIndex;
    BHMapDao::SetBuildingNode(node);
    // Kept equal to the node, because StoreAt passes this flag on when the building is next
    // dragged.
    isReverse = node.rIndex < 0;
    Renderer().ShowItemToPos(*this, pos, true);
}

void MapGrass::OnReverseBttClick() {
    isReverse = true;
}

void MapBuilding::OnDeleteBttClick() {
    MapItemRenderer& renderer = Renderer();
    // Looked up before RemoveNode takes the entry out of the map.
    const Ref<AMapItem> item = renderer.GetItem(pos);
    MapBuildRoot::Instance->CancelNowSelect();
    // Cell and name are copied because RemoveNode destroys an item without a motion handler
    // directly, and the name is still needed afterwards.
    const Cell at = pos;
    const std::string name = itemName;
    EraseAt(at);
    ReportDecor("islanddecor_destory", name, 1, "TrashBin");
    renderer.RemoveNode(at);
    LevelSounds::PlayAudio(M_AudioName::Build_decorate_del);
    MapGridTipManager::instance->HideAllTip();
    // The bag is counted by the item's name, not by its object's name, which is its cell.
    if (item) LF_SDK_Interface::PutBuiild(name, item->feature, MapTileType::Building, LF_SDK_Interface::kRemoved);
}

// Unlike a building, a plant sends no event and makes no PutBuiild call.
void MapGrass::OnDeleteBttClick() {
    MapItemRenderer& renderer = Renderer();
    MapBuildRoot::Instance->CancelNowSelect();
    EraseAt(pos);
    renderer.RemoveNode(pos);
    MapGridTipManager::instance->HideAllTip();
}

}  // namespace quintaro
