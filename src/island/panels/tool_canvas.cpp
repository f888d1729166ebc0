/*
 * Runs build mode's tool bar: one tab for the special items, one per theme, and the switches for
 * items and grid. Enabling the canvas rebuilds the tabs, scrolls the row, and opens the last theme
 * within reach whose list is not empty, or the special items while a guide waits. A tap on an open
 * tab moves the highlight, has the canvas fill the tile panel, and then plays a newly opened
 * theme's effect, in that order. A locked tab only shows its tip. Hiding undoes the editing state
 * before the canvas goes off.
 */
#include "island/panels/tool_canvas.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/save/progress.h"
#include "core/sound/level_sounds.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "island/camera/move_controller.h"
#include "island/drawing/grid_tips.h"
#include "island/items/build_bar.h"
#include "island/items/build_root.h"
#include "island/items/item_manager.h"
#include "island/panels/float_canvas.h"
#include "island/panels/main_ui_root.h"
#include "island/tools/brush.h"

namespace quintaro {

REGISTER_COMPONENT(MapToolBarBtt);
REGISTER_COMPONENT(MapToolCanvas);

namespace {

const std::vector<ThemeSetDomain>& Themes() {
    return MapConfig::instance().themeSet.list;
}

BHArchiveEntity& Own() {
    return VIdideData::Data();
}

/// The first waiting guide keeps build mode on the special items.
bool GuidePending();

}  // namespace

void MapToolBarBtt::Bind(Binder& bind) {
    bind.Field("countTxt", countTxt);
    bind.Field("lockLvTxt", lockLvTxt);
    bind.Field("nameTxt", nameTxt);
    bind.Field("activeRoot", activeRoot);
    bind.Field("inActiveRoot", inActiveRoot);
    bind.Field("lockRoot", lockRoot);
    bind.Field("lockTip", lockTip);
    bind.Field("newFlag", newFlag);
    bind.Field("newThemeEffect", newThemeEffect);
    bind.Action("click", &MapToolBarBtt::Click);
}

void MapToolBarBtt::Awake() {
    lockTipRest_ = lockTip->localPosition();
}

void MapToolBarBtt::Start() {
    // Select may already have chosen this tab by the time Start runs, so only the others are
    // lowered.
    if (_selectedBtt != Ref<MapToolBarBtt>(this)) HighLight(false);
    IslandEvents().onAddTileEvent.Connect(this, [this](const std::string&, MapTileType, int) { RefreshNewFlags(); });
    IslandEvents().onMoneyChangeEvent.Connect(this, [this] { RefreshNewFlags(); });
}

void MapToolBarBtt::Update() {
    // Any press hides the tip, also one on its own tab, whose tap then shows it again.
    if (lockTip->activeSelf() && Input::PointerPressed()) HideLockTip();
}

void MapToolBarBtt::Init(int index) {
    _index = index;
    // Tab 0 holds the special items, and tab i stands for theme i - 1. The same shift by one
    // recurs wherever a tab's index meets the theme table.
    nameTxt->SetText(index == 0 ? std::string("★") : std::to_string(index));
    Refresh();
}

void MapToolBarBtt::Refresh() {
    lockTip->SetActive(false);
    // The lock is lifted before the test because HighLight does nothing on a locked tab, and a tab
    // that has just opened could not get its look back.
    _isLocked = false;
    if (_index > 0 && Themes()[_index - 1].lv > Own().lv) {
        lockLvTxt->SetText("LV" + std::to_string(Themes()[_index - 1].lv));
        lockRoot->SetActive(true);
        activeRoot->SetActive(false);
        inActiveRoot->SetActive(false);
        _isLocked = true;
        object()->SetSize({unSelectWidth, object()->size().y});
        return RefreshNewFlags();
    }
    HighLight(_selectedBtt == Ref<MapToolBarBtt>(this));
    lockRoot->SetActive(false);
    RefreshNewFlags();
}

void MapToolBarBtt::HighLight(bool value) {
    // A locked tab has both looks switched off and shows its lock instead, so highlighting must
    // not bring either of them back.
    if (_isLocked) return;
    activeRoot->SetActive(value);
    inActiveRoot->SetActive(!value);
    object()->SetSize({value ? selectWidth : unSelectWidth, object()->size().y});
}

// This moves the highlight alone. Filling the list is left to the caller, which selects first
// because ListTheme puts its news mark on the selected tab.
void MapToolBarBtt::Select() {
    if (const Ref<MapToolBarBtt> old = _selectedBtt; old && old != Ref<MapToolBarBtt>(this)) old->HighLight(false);
    _selectedBtt = this;
    HighLight(true);
}

void MapToolBarBtt::ShowNewFlag(bool value) {
    newFlag->SetActive(value);
}

void MapToolBarBtt::SetUsedCount(int nowCount, int maxCount) {
    countTxt->SetText(std::to_string(nowCount) + "/" + std::to_string(maxCount));
}

void MapToolBarBtt::RefreshNewFlags() {
    _hasNew = false;
    if (_index <= 0) return ShowNewFlag(false);
    const ThemeSetDomain& theme = Themes()[_index - 1];
    for (std::string& name : Own().NewGetName) {
        if (name.empty() || std::ranges::count(theme.items, name, &ItemGrant::name) == 0) continue;
        name.clear();
        _hasNew = true;
        break;
    }
    // A theme is announced once the island has reached its level and the stored check level is
    // still below it. With the island at 12, a theme at 10 and a stored 5 the effect plays, and
    // storing 10 ends the announcement.
    if (Own().lv >= theme.lv && Own().themeFlagCheckLv < theme.lv) {
        const int level = theme.lv;
        delayCall(this, kNewThemeDelay, [this, level] {
            newThemeEffect->SetActive(true);
            VIdideDao::SetThemeFlagCheckLv(level);
            delayCall(this, kNewThemeEffectSeconds, [this] { newThemeEffect->SetActive(false); });
        });
        tween::PunchScale(object(), Vec3(0.2f), 0.5f);
    }
    ShowNewFlag(false);
}

void MapToolBarBtt::RemoveNewFlags() {
    if (_index <= 0) return;
    const ThemeSetDomain& theme = Themes()[_index - 1];
    // Nothing happens for a theme that is still locked or already announced, so the list sparkles
    // on the first visit and not on later ones.
    if (Own().lv < theme.lv || theme.lv <= Own().themeFlagCheckLv) return;
    VIdideDao::SetThemeFlagCheckLv(theme.lv);
    RefreshNewFlags();
    if (MTTilesPanel::instance) MTTilesPanel::instance->ShowNewThemeEffects();
}

void MapToolBarBtt::ShowLockTip() {
    // A hide still waiting from an earlier press would switch the tip off just after it is shown
    // again.
    if (_hideTip) _hideTip->Kill();
    tween::Kill(lockTip);
    lockTip->SetActive(true);
    // Placing needs the tip active and at full size, so it comes after the activation and before
    // the shrink to 0.6 that starts the pop.
    PlaceLockTip();
    lockTip->SetScale(Vec3(0.6f));
    tween::Scale(lockTip, 1.0f, 0.2f).SetEase(Ease::OutBack);
}

void MapToolBarBtt::PlaceLockTip() {
    // Scale and place are reset before measuring. Otherwise the shift would be worked out from a
    // shrunken tip or added to an earlier shift.
    lockTip->SetScale(Vec3(1));
    lockTip->SetLocalPosition(lockTipRest_);
    const Ref<Mask> window = object()->GetInParents<Mask>();
    const Rect tab = object()->worldRect();
    if (!window || object()->size().x <= 0) return;
    const Rect room = window->object()->worldRect();
    const Rect tip = lockTip->worldRect();
    const float shift = tip.MoveInto(room).x;
    // The shift is in world units and the position in local ones. A tab 200 units wide that covers
    // 100 in the world gives 0.5 per unit, so a shift of -20 becomes -40.
    const float perUnit = tab.size().x / object()->size().x;
    lockTip->SetLocalPosition(lockTipRest_ + Vec3(shift / perUnit, 0, 0));
}

void MapToolBarBtt::HideLockTip() {
    if (!lockTip->activeSelf() || _hideTip) return;
    tween::Scale(lockTip, 0.0f, kLockTipSeconds);
    // The delay equals the shrink's length, so the tip is switched off when it has reached zero
    // and not while it is still visible.
    _hideTip = delayCall(this, kLockTipSeconds, [this] { lockTip->SetActive(false); });
}

void MapToolBarBtt::Click() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    // The brush is put away before the lock is tested, so a tap on a locked tab ends the choice as
    // well.
    MapTileBtt::CancelNowSelectedBtt();
    MapMouseContoller::instance->ClearHandler();
    if (const Ref<MapToolBarBtt> other = _nowLockTipBtt; other && other != Ref<MapToolBarBtt>(this)) {
        other->HideLockTip();
        _nowLockTipBtt = nullptr;
    }
    if (_isLocked) {
        _nowLockTipBtt = this;
        return ShowLockTip();
    }
    Select();
    if (onSelectEvent) onSelectEvent(this);
    // This has to come after the event: filling the list runs ClearAll, which would stop the new
    // theme's effect if it had already started.
    RemoveNewFlags();
}

void MapToolCanvas::Bind(Binder& bind) {
    bind.Field("tilesPanel", tilesPanel);
    bind.Field("tabPre", tabPre);
    bind.Field("tabsView", tabsView);
    bind.Field("temeTitleTxt", temeTitleTxt);
    bind.Field("mDelBtn", mDelBtn);
    bind.Field("itemSwitchOn", itemSwitchOn);
    bind.Field("itemSwitchOff", itemSwitchOff);
    bind.Field("gridSwitchOn", gridSwitchOn);
    bind.Field("gridSwitchOff", gridSwitchOff);
    bind.Action("exit", &MapToolCanvas::Hide);
    bind.Action("toggleItems", &MapToolCanvas::ToggleItems);
    bind.Action("toggleGrid", &MapToolCanvas::ToggleGrid);
}

void MapToolCanvas::Awake() {
    instance = this;
    BuildMode::SetBar(this);
    tabPre->SetActive(false);
}

Ref<MapToolCanvas> MapToolCanvas::Instance() {
    return PanelInstance(instance, "VIdide/Canvas/MapToolCanvas");
}

void MapToolCanvas::Show() {
    object()->SetActive(true);
}

void MapToolCanvas::OnEnable() {
    // The tabs are rebuilt at each opening, so their locks follow the island's current level.
    InitToolBar();
    if (tabs_.empty()) return;
    tabs_[0]->Select();
    OnThemeSelect();
    mIndex = -1;
    // The guide's turn comes after the theme has been chosen, so its special items replace that
    // list.
    if (GuidePending()) SelectFeatureTitle();
    RefreshSwitches();
}

void MapToolCanvas::InitToolBar() {
    // The old tabs go at the end of the frame: out of the row's layout at once, so that the new ones take their places
    // and the row scrolls to them rather than past the old ones.
    for (const Ref<MapToolBarBtt>& tab : tabs_) {
        if (!tab) continue;
        tab->object()->SetActive(false);
        Destroy(tab->object());
    }
    tabs_.clear();
    // The loop runs one past the theme count because of the special tab: three themes give Tab0 to
    // Tab3.
    for (int i = 0; i <= SizeOf(Themes()); ++i) {
        const Ref<MapToolBarBtt> tab = Instantiate(tabPre, tabPre->parent())->Get<MapToolBarBtt>();
        tab->object()->name = "Tab" + std::to_string(i);
        tab->Init(i);
        tab->onSelectEvent = [this](Ref<MapToolBarBtt> b) { OnToolBarBttSelect(b); };
        tab->object()->SetActive(true);
        tabs_.push_back(tab);
    }
    _nowSelectBtt = tabs_[0];
    OnToolbarShow();
}

void MapToolCanvas::OnToolbarShow() {
    int i = 0;
    while (i < SizeOf(Themes()) && Themes()[i].lv < Own().lv) ++i;
    // The row scrolls to the first theme at or above the island's level. With themes at 1, 5 and
    // 10, level 5 gives tab 2 and level 6 gives tab 3, which is still locked. Past the last theme
    // the minimum holds it at the last tab.
    const Ref<MapToolBarBtt> tab = tabs_[std::min(i, SizeOf(Themes()) - 1) + 1];
    // The tabs take their places at the end of this frame.
    delayCallFrames(this, 0, [this, tab] {
        if (tab) tween::LocalMoveX(tabsView->content, tabsView->OffsetShowingFromStart(tab->object()), kToolbarSeconds);
    });
}

// With themes at 1, 5 and 10, a last level of 7 and an island level of 6, the smaller value 6
// reaches two themes and the search starts at tab 2. It goes down from there and stops at tab 1
// even if that list is empty, so at least one theme must exist.
void MapToolCanvas::OnThemeSelect() {
    // The tabs lock by the island's level: the one chosen is never locked, whatever the two levels say.
    const int level = std::min(M_GameData::getLastLevel(), Own().lv);
    int n = 0;
    while (n < SizeOf(Themes()) && Themes()[n].lv <= level) ++n;
    // A theme lists nothing until some of its items are had or for sale: build mode opens on the last theme whose
    // list the player can use. Its tab is chosen before the list is made, which marks the chosen tab for its news.
    for (n = std::max(n, 1);; --n) {
        tabs_[n]->Select();
        tilesPanel->ShowTheme(n - 1, tabs_[n]);
        if (n == 1 || !tilesPanel->shown().empty()) break;
    }
    _nowSelectBtt = tabs_[n];
    mIndex = n - 1;
    // This number counts from 1, like the tabs, and ReportChoice reads it to name the theme in its
    // events.
    M_Functions::State().ThemeIndex = n;
    temeTitleTxt->SetText(LanguageConstKey::GetThemeAlias(n));
}

void MapToolCanvas::SelectFeatureTitle() {
    mIndex = -1;
    tabs_[0]->Select();
    _nowSelectBtt = tabs_[0];
    temeTitleTxt->SetText(LanguageConstKey::GetThemeAlias(0));
    tilesPanel->ShowFeatureAll(tabs_[0]);
}

void MapToolCanvas::SelectBtnThemeOne() {
    if (const Ref<MapToolBarBtt> first = FirstThemeBtt()) {
        // Calling the handler directly skips what Click adds: the sound, the lock test and the new
        // theme's effect.
        first->Select();
        OnToolBarBttSelect(first);
    }
}

void MapToolCanvas::OnToolBarBttSelect(Ref<MapToolBarBtt> btt) {
    _nowSelectBtt = btt;
    PageButtonClick();
    if (btt->index() <= 0) return SelectFeatureTitle();
    mIndex = btt->index() - 1;
    temeTitleTxt->SetText(LanguageConstKey::GetThemeAlias(btt->index()));
    M_Functions::State().ThemeIndex = btt->index();
    tilesPanel->ShowTheme(mIndex, btt);
}

void MapToolCanvas::PageButtonClick() {
    if (mDelBtn) mDelBtn->Refresh();
}

void MapToolCanvas::UpdateAlterBuy() {
    // Only a theme's count can change through a purchase. The special tab counts open levels, so a
    // negative index is passed over.
    if (mIndex >= 0) tilesPanel->UpdateAlterBuy(mIndex, _nowSelectBtt);
}

void MapToolCanvas::ShowSelectedTabMarks(bool value) {
    if (const Ref<MapToolBarBtt> tab = MapToolBarBtt::_selectedBtt) tab->ShowNewFlag(value);
}

void MapToolCanvas::Hide() {
    // The input handler, choice, tips and grid are cleared while the canvas is still active. The
    // tabs and cards stay as they are until the next opening rebuilds them.
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    MapMouseContoller::instance->ClearHandler();
    if (MapMoveController::instance) MapMoveController::instance->ban = false;
    MapTileBtt::CancelNowSelectedBtt();
    MapGridTipManager::instance->HideAllTip();
    MapBuildRoot::Instance->CancelNowSelect();
    MapGridLineManager::instance->ShowGrid(false);
    MapGridNodeTipManager::instance->HideAll();
    object()->SetActive(false);
    VIdideDao::MarkChanged();
    if (MainUIRoot::Instance) MainUIRoot::Instance->MapBuildUiHide();
}

void MapToolCanvas::ToggleItems() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
    // The building layer's own state serves as the switch, and the grass takes the same value, so
    // the two agree after each toggle.
    const bool show = !root->building->object()->activeSelf();
    root->building->object()->SetActive(show);
    root->grass->object()->SetActive(show);
    root->SetHideMode(!show);
    // The selection is dropped in both directions, so no item stays selected on a layer that has
    // just been hidden.
    root->CancelNowSelect();
    MapTileBtt::CancelNowSelectedBtt();
    RefreshSwitches();
}

void MapToolCanvas::ToggleGrid() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    MapGridLineManager::instance->ShowGrid(!MapGridLineManager::instance->IsShowing());
    RefreshSwitches();
}

void MapToolCanvas::RefreshSwitches() {
    // Both switches are drawn from the state of the island itself, so they are right also when
    // something other than a toggle has changed it.
    const bool items = MapBuildRoot::Instance->building->object()->activeSelf();
    itemSwitchOn->SetActive(items);
    itemSwitchOff->SetActive(!items);
    const bool grid = MapGridLineManager::instance->IsShowing();
    gridSwitchOn->SetActive(grid);
    gridSwitchOff->SetActive(!grid);
    // The marks at the buildings' places belong to the grid: they are drawn anew whenever it shows
    // and go away with it.
    if (grid) return MapGridNodeTipManager::instance->ShowAllBuildingPos();
    MapGridNodeTipManager::instance->HideAll();
}

namespace {

bool GuidePending() {
    // Without a main screen there is no guide to wait for, and build mode opens on a theme.
    return MainUIRoot::Instance && MainUIRoot::Instance->guidePending;
}

}  // namespace

}  // namespace quintaro
