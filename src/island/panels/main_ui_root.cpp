/*
 * Keeps the bottom bar's single selection and carries the island into and out of build mode.
 * SelectOneBtn selects the new button, cancels the old one and lets SetNowSelect slide the two
 * bars past each other. Selecting the build button opens the edit view and hides the common screen
 * parts; BuildExitBtt reverses that through BuildEnterBtt::Show. The buttons find each other
 * through static instances set in Awake, so those objects must be awake before a click arrives.
 */
#include "island/panels/main_ui_root.h"

#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/save/progress.h"
#include "core/sound/level_sounds.h"
#include "core/text/language_util.h"
#include "core/tuning/vals.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "island/camera/move_controller.h"
#include "island/island_view.h"
#include "island/items/build_root.h"
#include "island/items/item_manager.h"
#include "island/panels/tiles_panel.h"
#include "island/panels/tool_canvas.h"
#include "level/hud/level_menu.h"
#include "map/arrival_chain.h"
#include "map/map_requests.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "platform/native/sdk_agent.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(MainUIRoot);
REGISTER_COMPONENT(BuildEnterBtt);
REGISTER_COMPONENT(BuildExitBtt);
REGISTER_COMPONENT(EnterLvBtt);

namespace {

constexpr float kBarSeconds = 0.3f;
constexpr float kBarDrop = 420;

// A slide still under way is stopped first, or two tweens would pull the same bar in different
// directions after quick taps. Hidden means 420 below its place.
void MoveBar(Ref<Object> bar, bool shown) {
    if (!bar) return;
    tween::Kill(bar);
    tween::AnchoredMoveY(bar, shown ? 0 : -kBarDrop, kBarSeconds);
}

}  // namespace

void MainUIRoot::Bind(Binder& bind) {
    bind.Field("comUIs", comUIs);
    bind.Field("enterLvBar", enterLvBar);
    bind.Field("homeBar", homeBar);
}

void MainUIRoot::Awake() {
    Instance = this;
}

void MainUIRoot::Start() {
    // Nothing is selected yet, but a null selection still moves the bars, which brings the level
    // bar in and sends the home bar out.
    SetNowSelect(nullptr);
    mSelectBtns.clear();
    // Every selectable button of the bar and of the panels beside it.
    for (const Ref<Component>& component : object()->GetAllInChildren<Component>()) {
        // Plain pointers that own nothing, collected once: a button added under this object later
        // is not reached by ChangeToDefultState.
        if (auto* button = dynamic_cast<IMainUISelectBtn*>(component.get())) mSelectBtns.push_back(button);
    }
}

// Ignores the tap while a popup holds the clicks, and when the button is already selected. The new
// button's Select runs before the old one's CancelSelect, and during both nowSelect still returns
// the old one.
void MainUIRoot::SelectOneBtn(IMainUISelectBtn* selectBtn) {
    const Ref<MapsManager> map = MapsManager::_inst;
    if ((map && map->arrival.IsClickLockedByPopupShow()) || !selectBtn || selectBtn == mNowSelect) return;
    selectBtn->Select();
    if (mNowSelect) mNowSelect->CancelSelect();
    SetNowSelect(selectBtn);
}

void MainUIRoot::SetNowSelect(IMainUISelectBtn* select) {
    const IMainUISelectBtn* previous = std::exchange(mNowSelect, select);
    // Only a repeated real button stops here. A repeated null goes on, so the bars are sent to
    // their resting places again.
    if (previous == select && select) return;
    MoveBar(enterLvBar, !select);
    MoveBar(homeBar, select != nullptr);
}

void MainUIRoot::ShowCommonUIs(bool value) {
    for (const Ref<Object>& ui : comUIs) {
        if (ui) ui->SetActive(value);
    }
    // The top bar and the settings menu are the map's own: they move out or go, and come back.
    if (HeadInMap::Instance) HeadInMap::Instance->MoveInCamera(value);
    // Kept by its handle: a search of the scene passes over a menu that is switched off, and it would not come back.
    if (LevelMenu::Instance) LevelMenu::Instance->object()->SetActive(value);
    if (HomeViews::Instance) HomeViews::Instance->ShowSwitch(value);
    PerRun<MapRequests>().commonUisShown(value);
}

// Cancels all collected buttons, not just the selected one, so CancelSelect has to bear being
// called on a button that was never selected. mNowSelect is left as it is; callers clear it first.
void MainUIRoot::ChangeToDefultState() {
    for (IMainUISelectBtn* button : mSelectBtns) button->CancelSelect();
}

void MainUIRoot::HomeBtnClick() {
    // Cleared before the buttons are cancelled: a panel that answers its CancelSelect by calling
    // Deselect then gets false instead of coming round here again.
    SetNowSelect(nullptr);
    ChangeToDefultState();
}

bool MainUIRoot::Deselect(IMainUISelectBtn* button) {
    if (!button || mNowSelect != button) return false;
    HomeBtnClick();
    return true;
}

void MainUIRoot::MapBuildUiHide() {
    // The second test matters when nothing is selected and no build button exists: both pointers
    // are null and so compare equal.
    if (mNowSelect != BuildEnterBtt::instance.get() || !BuildEnterBtt::instance) return;
    SetNowSelect(nullptr);
    ChangeToDefultState();
}

void BuildEnterBtt::Bind(Binder& bind) {
    bind.Field("newItemFlag", newItemFlag);
    bind.Field("newChapterFlag", newChapterFlag);
    bind.Field("mdefultIcon", mdefultIcon);
    bind.Field("mselectIcon", mselectIcon);
    bind.Action("click", &BuildEnterBtt::ExternalByClick);
}

void BuildEnterBtt::Awake() {
    instance = this;
}

void BuildEnterBtt::Start() {
    // With the tool canvas already open, build mode is on and this button has no place on the
    // screen.
    if (MapToolCanvas::instance && MapToolCanvas::instance->object()->activeSelf()) object()->SetActive(false);
    SetSelectBtn(false);
    newItemFlag->SetActive(false);
    newChapterFlag->SetActive(false);
    // Reading the mark also clears it, so the chapter flag is raised once for each time NewItem is
    // set.
    if (std::exchange(VIdideData::instance().NewItem, false)) {
        newChapterFlag->SetActive(true);
        OnlyOneSignCheck();
    }
}

// Paired with OnDisable, so a hidden button does not listen to money changes.
void BuildEnterBtt::OnEnable() {
    IslandEvents().onMoneyChangeEvent.Connect(this, [this] { OnlyOneSignCheck(); });
}

void BuildEnterBtt::OnDisable() {
    IslandEvents().onMoneyChangeEvent.Disconnect(this);
}

// When both flags are up, the chapter flag wins and the item flag goes.
void BuildEnterBtt::OnlyOneSignCheck() {
    if (newItemFlag->activeSelf() && newChapterFlag->activeSelf()) newItemFlag->SetActive(false);
}

void BuildEnterBtt::RefreshNewFlag() {
    newChapterFlag->SetActive(true);
    OnlyOneSignCheck();
}

void BuildEnterBtt::SetSelectBtn(bool select) {
    mselectIcon->SetActive(select);
    mdefultIcon->SetActive(!select);
}

// Serves both the player's tap and step 2 of the guide, so the two open build mode in the same
// way. The start time set here belongs with the used time that BuildExitBtt reports.
void BuildEnterBtt::ExternalByClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    MainUIRoot::Instance->SelectOneBtn(this);
    LF_SDKAgent::Instance().FirebaseEvent("island_enter", "level_id", M_GameData::getLastLevel());
    M_Functions::SetBuildStartTime();
}

void BuildEnterBtt::Select() {
    if (MapMoveController::instance) MapMoveController::instance->EnterEdit();
    MapToolCanvas::Instance()->Show();
    MainUIRoot::Instance->ShowCommonUIs(false);
    SetSelectBtn(true);
    // Opening build mode counts as having seen what is new, so both flags go.
    newItemFlag->SetActive(false);
    newChapterFlag->SetActive(false);
}

// Only puts the icons back and calls UseGuideHands; the edit view and the tool canvas are left
// alone, since Show and BuildExitBtt see to those.
void BuildEnterBtt::CancelSelect() {
    if (MapsManager::_inst) MapsManager::_inst->UseGuideHands();
    SetSelectBtn(false);
}

// Undoes the view changes of Select without touching the bar's selection. MainUIRoot and
// MapBuildRoot must exist by now. Building and grass are switched on and hide mode is ended,
// whatever was hidden while building.
void BuildEnterBtt::Show() {
    object()->SetActive(true);
    MainUIRoot::Instance->ShowCommonUIs(true);
    if (MapMoveController::instance) MapMoveController::instance->ExitEdit();
    const Ref<MapBuildRoot> root = MapBuildRoot::Instance;
    root->building->object()->SetActive(true);
    root->grass->object()->SetActive(true);
    root->SetHideMode(false);
}

void BuildExitBtt::Bind(Binder& bind) {
    bind.Action("click", &BuildExitBtt::Click);
}

// The tool canvas is hidden before the build button returns, so the two are not up together. The
// wish list is refreshed only after that, and flies only if the refresh reports a change.
void BuildExitBtt::Click() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    if (MapMoveController::instance) MapMoveController::instance->ExitEdit();
    LF_SDKAgent::Instance().FirebaseEvent("island_exit", "usetime", static_cast<int>(M_Functions::GetBuildUsedTime()));
    MapToolCanvas::Instance()->Hide();
    if (MTTilesPanel::instance) MTTilesPanel::instance->FlashBttWhthCloseClick();
    if (BuildEnterBtt::instance) BuildEnterBtt::instance->Show();
    // What was built shows on the top bar's wish, and a rise flies to its head.
    if (HeadInMap::Instance && HeadInMap::Instance->RefershWishListStatus()) HeadInMap::Instance->WishListFly();
    // Empties the names in place; the number of entries stays the same.
    for (std::string& name : VIdideData::Data().NewGetName) name.clear();
}

void EnterLvBtt::Bind(Binder& bind) {
    bind.Field("lvTxt", lvTxt);
    bind.Action("enter", &EnterLvBtt::EnterLv);
}

void EnterLvBtt::Start() {
    Refresh();
    // The coming-soon text is translated, so the label is written again when the language changes.
    LanguageUtil::instance().onLanguageChange.Connect(this, [this] { Refresh(); });
}

// The last level can still be entered: with a total of 200, level 200 shows "Lv.200" and the
// button works, while 201 shows the coming-soon text and the button is dead.
void EnterLvBtt::Refresh() {
    const int level = M_GameData::getLastLevel();
    const bool beyond = level > Vals::Inst()._totalLevelCount;
    lvTxt->SetText(beyond ? Words(LanguageText::Level_comingsoon) : "Lv." + std::to_string(level));
    if (const Ref<Button> button = object()->GetInChildren<Button>()) button->interactable = !beyond;
}

void EnterLvBtt::EnterLv() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    if (MapsManager::_inst) MapsManager::_inst->OnEnterLvClick();
}

}  // namespace quintaro
