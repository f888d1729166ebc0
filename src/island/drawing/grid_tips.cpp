/*
 * Shows the guides of build mode: the footprint of an item, the button panel of the selected one,
 * marks on occupied cells and the grid lines. The footprint and the panel each keep one handle for
 * a delayed call, and showing either first cancels its pending hide. Button taps run the callbacks
 * that were handed over when the panel was shown. The cell marks depend on the line manager:
 * `Refresh` asks it whether the lines show, and since `ShowGrid` does not call it, `Refresh` has
 * to follow a switch of the lines.
 */
#include "island/drawing/grid_tips.h"

#include "core/island/island_store.h"
#include "core/island/map_grid.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_walk.h"
#include "island/camera/move_controller.h"

namespace quintaro {

REGISTER_COMPONENT(MapGridTipManager);
REGISTER_COMPONENT(MapGridNodeTipManager);
REGISTER_COMPONENT(GridLines);
REGISTER_COMPONENT(MapGridLineManager);

namespace {

constexpr float kPopSeconds = 0.2f;
/// The pictures are a cell of 100 units.
constexpr float kUnitsPerCell = 100;

/// Taps about the middle of the button reach it, and nothing covers its edges: it is seen whole and tapped surely.
bool InReach(Ref<Object> button) {
    // A share of the button's size, measured from its middle: a button 100 wide is probed 45 to
    // either side, just inside its edges.
    constexpr float kEdge = 0.45f;
    const Rect box = button->rect();
    for (const Vec2& at :
         {Vec2(0), Vec2(-kEdge, -kEdge), Vec2(kEdge, -kEdge), Vec2(-kEdge, kEdge), Vec2(kEdge, kEdge)}) {
        const Ref<Object> hit = HitTest(ViewPositionOf(*button, box.centre() + at * box.size()));
        // A hit on an object under the button counts as the button; a miss or a hit on anything
        // else fails the whole test.
        if (!hit || !(hit == button || hit->IsUnder(*button))) return false;
    }
    return true;
}

}  // namespace

void MapGridTipManager::Bind(Binder& bind) {
    bind.Field("nodeTip", nodeTip);
    bind.Field("nodeTipSprite", nodeTipSprite);
    bind.Field("validSprite", validSprite);
    bind.Field("invalidSprite", invalidSprite);
    bind.Field("nodeBttPanel", nodeBttPanel);
    bind.Field("delBtt", delBtt);
    bind.Field("ReverseBtt", ReverseBtt);
    bind.Field("nodeTipSizeAdd", nodeTipSizeAdd);
}

void MapGridTipManager::Awake() {
    instance = this;
}

void MapGridTipManager::Start() {
    nodeTip->SetActive(false);
    nodeBttPanel->SetActive(false);
    delBtt->Get<Button>()->onClick.Connect(this, [this] {
        LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
        // The tips are hidden before the callback runs, so a panel that the callback opens is not
        // closed again. The copy keeps the running function intact even if that panel replaces the
        // stored one.
        const Callback run = _onBttDeleteEvent;
        HideAllTip();
        if (run) run();
    });
    ReverseBtt->Get<Button>()->onClick.Connect(this, [this] {
        LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
        // Empty for a panel shown by `ShowDeleteTipBttAtWPos`. Unlike delete, this handler does
        // not hide the panel itself.
        if (_onBttReverseEvent) _onBttReverseEvent();
    });
}

Vec3 MapGridTipManager::CentreOf(Cell main, Cell size) {
    const Vec2 cell = MapGrid::Instance->cellSize;
    // `main` is the lowest cell of the rectangle on both axes. With cells of 1 by 1, main (4, 2)
    // and size (2, 1) give (5, 2.5).
    return {cell.x * (main.x + size.x * 0.5f), cell.y * (main.y + size.y * 0.5f), 0};
}

void MapGridTipManager::Place(Ref<Object> tip, Vec3 centre) {
    tip->SetLocalPosition(centre);
}

void MapGridTipManager::ShowTip(Cell main, Cell size, bool valid, bool replay) {
    // A hide still pending from an earlier call would otherwise switch off the tip that is shown
    // now.
    if (tipHide_) tipHide_->Kill();
    Place(nodeTip, CentreOf(main, size));
    nodeTipSprite->picture = valid ? validSprite : invalidSprite;
    const Vec2 cells = MapGrid::Instance->cellSize * Vec2(size.x, size.y);
    // With cells of 1 by 1, a footprint of 2 by 3 cells scales the picture to 0.02 by 0.03. The
    // size goes on the sprite's object, while the pop below scales `nodeTip`.
    nodeTipSprite->object()->SetScale(Vec3(cells / kUnitsPerCell, 1));
    if (replay) nodeTip->SetActive(false);
    // A tip that is already active just moves to its new place; it pops again only after being
    // switched off, which `replay` forces.
    if (!nodeTip->activeSelf()) {
        nodeTip->SetActive(true);
        nodeTip->SetScale(Vec3(0.8f));
        tween::Scale(nodeTip, 1.0f, kPopSeconds);
    }
    if (!valid) tween::PunchScale(nodeTip, Vec3(0.12f), kPopSeconds);
}

void MapGridTipManager::ShowAndHideTip(Cell main, Cell size, bool valid, bool replay) {
    // Switching the tip off first makes the pop play whatever `replay` says.
    nodeTip->SetActive(false);
    ShowTip(main, size, valid, replay);
    // The same handle serves this wait and then the shrinking in `HideTip`, so a later `ShowTip`
    // can cancel either stage.
    tipHide_ = delayCall(this, kFlashSeconds, [this] { HideTip(); });
}

// Starts the shrinking and nothing more: the caller has to schedule the switch-off after
// `kHideSeconds` and keep its handle.
void MapGridTipManager::HideLater(Ref<Object> tip) {
    tween::Scale(tip, 0.0f, kHideSeconds);
}

void MapGridTipManager::HideTip() {
    if (!nodeTip->activeSelf()) return;
    if (tipHide_) tipHide_->Kill();
    HideLater(nodeTip);
    tipHide_ = delayCall(this, kHideSeconds, [this] { nodeTip->SetActive(false); });
}

void MapGridTipManager::ShowDeleteTipBtt(Cell main, Cell size, Callback deleteEvent, Callback reverseEvent) {
    if (panelHide_) panelHide_->Kill();
    _onBttDeleteEvent = std::move(deleteEvent);
    _onBttReverseEvent = std::move(reverseEvent);
    ShowPanelAt(CentreOf(main, size));
}

void MapGridTipManager::ShowPanelAt(Vec3 centre) {
    Place(nodeBttPanel, centre);
    nodeBttPanel->SetActive(false);
    nodeBttPanel->SetActive(true);
    // The panel has to be placed and active before its buttons are tested on the screen. The
    // starting scale of the pop is set afterwards, because the test needs the full size and sets
    // the scale to 1 itself.
    PlaceButtonsInReach();
    nodeBttPanel->SetScale(Vec3(0.6f));
    tween::Scale(nodeBttPanel, 1.0f, kPopSeconds);
}

void MapGridTipManager::PlaceButtonsInReach() {
    // Delete and mirror: beside the item, both left of it, both right of it.
    constexpr float kApart = 130;
    constexpr std::array<std::pair<float, float>, 3> kLayouts{
        {{-kApart, kApart}, {-3 * kApart, -kApart}, {kApart, 3 * kApart}}};
    // A tween still running from an earlier show or hide would go on changing the scale. At a
    // reduced scale the buttons would be tested smaller and closer together than they finally
    // stand.
    tween::Kill(nodeBttPanel);
    nodeBttPanel->SetScale(Vec3(1));
    // The first layout with both buttons in reach wins, so the order is the order of preference:
    // delete and mirror at -130 and 130, then -390 and -130, then 130 and 390.
    for (const auto& [del, mirror] : kLayouts) {
        delBtt->SetLocalPosition({del, 0, 0});
        ReverseBtt->SetLocalPosition({mirror, 0, 0});
        if (InReach(delBtt) && InReach(ReverseBtt)) return;
    }
    // No layout fits, so the buttons return to the first one instead of staying at the last one
    // tried.
    delBtt->SetLocalPosition({kLayouts[0].first, 0, 0});
    ReverseBtt->SetLocalPosition({kLayouts[0].second, 0, 0});
}

void MapGridTipManager::ShowDeleteTipBttAtWPos(Vec3 worldPosition, Callback deleteEvent) {
    if (panelHide_) panelHide_->Kill();
    _onBttDeleteEvent = std::move(deleteEvent);
    // Cleared so that the mirror button cannot run the callback of an item selected earlier.
    _onBttReverseEvent = nullptr;
    ShowPanelAt(nodeBttPanel->parent()->WorldToLocal(worldPosition));
}

void MapGridTipManager::HideTipBtt() {
    if (!nodeBttPanel->activeSelf()) return;
    if (panelHide_) panelHide_->Kill();
    HideLater(nodeBttPanel);
    panelHide_ = delayCall(this, kHideSeconds, [this] { nodeBttPanel->SetActive(false); });
}

void MapGridTipManager::HideAllTip() {
    HideTip();
    HideTipBtt();
}

bool MapGridTipManager::IsShowing() const {
    // Stays true while the tip shrinks, until the delayed call of `HideTip` switches it off.
    return nodeTip->activeSelf();
}

void MapGridNodeTipManager::Bind(Binder& bind) {
    bind.Field("markers", markers);
    bind.Field("marker", marker);
}

void MapGridNodeTipManager::Awake() {
    instance = this;
}

void MapGridNodeTipManager::Refresh() {
    if (MapGridLineManager::instance && MapGridLineManager::instance->IsShowing()) return ShowAllBuildingPos();
    HideAll();
}

void MapGridNodeTipManager::ShowAllBuildingPos() {
    HideAll();
    const BHMapEntity& map = VIdideData::Shown().map;
    // The walk goes over ground cells, so an item on a cell without ground gets no mark.
    for (const GridNode& node : map.ground.Nodes()) {
        if (map.building.Get(node.pos).IsNull() && map.grass.Get(node.pos).IsNull()) continue;
        markers->Set(node.pos, 0, marker);
    }
}

void MapGridNodeTipManager::HideAll() {
    markers->ClearAll();
}

void GridLines::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("width", width);
}

void GridLines::Draw(DrawList& list) const {
    const Ref<MapGrid> grid = MapGrid::Instance;
    if (!grid) return;
    const Vec2 cell = grid->cellSize;
    // Each line is centred on its cell edge: with cells of 1 and a width of 0.04, the line at 3
    // runs from 2.98 to 3.02.
    const float w = grid->mapWidth * cell.x, h = grid->mapHeight * cell.y, half = width / 2;
    const Paint paint{colour, brightness, additive};
    // The bound is inclusive because 10 columns have 11 edges.
    for (int i = 0; i <= grid->mapWidth; ++i)
        list.AddPart({}, {{cell.x * i - half, 0}, {cell.x * i + half, h}}, {}, paint);
    for (int j = 0; j <= grid->mapHeight; ++j)
        list.AddPart({}, {{0, cell.y * j - half}, {w, cell.y * j + half}}, {}, paint);
}

void MapGridLineManager::Bind(Binder& bind) {
    bind.Field("lines", lines);
    bind.Field("lineWidthRange", lineWidthRange);
    bind.Field("dynWidth", dynWidth);
    bind.Field("lineColor", lineColor);
}

void MapGridLineManager::Awake() {
    instance = this;
    lines->object()->SetActive(false);
    lines->colour = lineColor;
}

void MapGridLineManager::ShowGrid(bool value) {
    lines->object()->SetActive(value);
}

bool MapGridLineManager::IsShowing() const {
    return lines->object()->activeSelf();
}

void MapGridLineManager::LateUpdate() {
    const Ref<MapMoveController> camera = MapMoveController::instance;
    if (!dynWidth || !camera || !IsShowing()) return;
    const Vec2 range = camera->yOffSetArrange;
    // Equal ends of the camera range would divide by zero, so they count as the lowest position.
    // Halfway up, `t` is 0.5, and a width range of 2 to 6 gives 4, stored as 0.04.
    const float t = range.y == range.x ? 0 : (camera->yOffSet - range.x) / (range.y - range.x);
    const float w = lineWidthRange.x + t * (lineWidthRange.y - lineWidthRange.x);
    if (w == _lastWidth) return;
    _lastWidth = w;
    lines->width = w / 100;
}

}  // namespace quintaro
