/*
 * Builds the developers' test panel by copying two pattern objects, and ties each button to a
 * change of the save, a scene or a server call. `Awake` hides the panel outside test mode but
 * keeps listening for the mode, so the panel can appear later and build its buttons then. Buttons
 * go through `AddButton`, which calls `PlayClick` before the action. Actions that change what the
 * map screen shows refresh it only if it exists, so they can be used from other scenes too.
 */
#include "devtools/panel/test_panel.h"

#include "core/island/island_store.h"
#include "core/island/wish_list.h"
#include "core/save/game_data.h"
#include "core/tuning/config.h"
#include "core/util/constants.h"
#include "devtools/dev_settings.h"
#include "devtools/panel/level_jumps.h"
#include "engine/engine.h"
#include "island/preview_switch.h"
#include "map/maps_manager.h"
#include "map/top_bar.h"
#include "platform/native/products.h"
#include "platform/native/store_goods.h"
#include "platform/server/cloud_save.h"
#include "platform/server/island_envelope.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kTestCoins = 1000;
constexpr int kNotSubscribed = 0;
constexpr float kCloseSeconds = 0.25f;

void TestGold() {
    // Island money is never credited anywhere, so the panel has none to add either.
    AddPlayerGold(kTestCoins, ResourceItemType::Test);
    if (HeadInMap::Instance) HeadInMap::Instance->refreshGold();
}

/// What the weekly VIP subscription grants, without the store.
void BuyVIP() {
    // The goods are delivered only from the unsubscribed state, so a player who has VIP already
    // gets nothing more.
    if (GetVIPState() != kNotSubscribed) return;
    LF_IAPStore::DeliverGoods(LF_IAP_Products::subscribes_vip499);
    if (HeadInMap::Instance) HeadInMap::Instance->checkTime();
    if (MapsManager::_inst) MapsManager::_inst->UpdateHeadFrameImage();
}

void CompleteWishes() {
    WishListLogic::instance().testCompelteAll();
    VIdideDao::MarkChanged();
    if (HeadInMap::Instance) HeadInMap::Instance->RefershWishListStatus();
}

void SubHeart() {
    // The count may fall to -1, one below empty, but no further: clicks from 1 give 0, -1 and -1
    // again.
    setHeart(std::max(-1, getHeart() - 1));
    if (HeadInMap::Instance) HeadInMap::Instance->ShowLives();
}

void ClearData() {
    // The clearing is the work of the top bar, so without one this button does nothing.
    if (HeadInMap::Instance) HeadInMap::Instance->ClearData();
}

}  // namespace

REGISTER_COMPONENT(TestUI);

void TestUI::Bind(Binder& bind) {
    bind.Field("InputPattern", InputPattern);
    bind.Field("ButtonPattern", ButtonPattern);
    bind.Field("Content", Content);
    bind.Field("sheet", sheet_);
    bind.Action("toggle", &TestUI::ToggleSheet);
    bind.Action("StartLevel", &TestUI::StartLevel);
    bind.Action("HideRoot", &TestUI::HideRoot);
    bind.Action("SetNetWorkData", &TestUI::SetNetWorkData);
    bind.Action("GetNetWorkData", &TestUI::GetNetWorkData);
    bind.Action("RandomIsland", &TestUI::RandomIsland);
    bind.Action("PreViewisland", &TestUI::PreViewisland);
    bind.Action("SaveBuildDataToLocal", &TestUI::SaveBuildDataToLocal);
}

void TestUI::Awake() {
    instance = this;
    // Connected before the early return below, so a panel that starts hidden still hears when test
    // mode is switched on.
    M_Functions::TestModeSwitched().Connect(this, [this] {
        object()->SetActive(M_Functions::IsTestMod());
        if (M_Functions::IsTestMod()) RefreshIfNeed();
    });
    if (!M_Functions::IsTestMod()) return object()->SetActive(false);
    RefreshIfNeed();
}

void TestUI::RefreshIfNeed() {
    // Reads and clears the flag in one step, so switching test mode off and on does not add the
    // buttons a second time.
    if (!std::exchange(_refresh_if_need, false)) return;
    BuildButtons();
}

void TestUI::BuildButtons() {
    AddButton("清数据", ClearData);
    AddButton("切换活动", ChangeActivity);
    // A text that is no number leaves the stored level alone, and the level scene is then loaded
    // with that one.
    AddInputButton("开始关卡", [](const std::string& text) {
        TestLevels::ChangeTestLevel(text);
        TestLevels::LoadLevelScene();
    });
    AddButton("+金币", TestGold);
    AddButton("+vip", BuyVIP);
    AddButton("下一关", TestLevels::NextLevelJump);
    AddButton("完成心愿", CompleteWishes);
    AddButton("-heart", SubHeart);
    // This action takes the button itself, because the event buttons are placed next to it.
    AddButton("活动", [this](Ref<Button> button) { ToggleActivityButtons(button); });
}

Ref<Object> TestUI::CreateCopy(Ref<Object> pattern) {
    const Ref<Object> copy = Instantiate(pattern, Content);
    // A copy takes over the pattern's active state and scale. Setting both here lets the pattern
    // itself stay hidden.
    copy->SetActive(true);
    copy->SetScale(1);
    return copy;
}

Ref<Button> TestUI::AddButton(const std::string& text, std::function<void()> action) {
    // The lambda takes a `Ref<Button>`, which selects the other overload, so this is no call to
    // itself.
    return AddButton(text, [action = std::move(action)](Ref<Button>) { action(); });
}

Ref<Button> TestUI::AddButton(const std::string& text, std::function<void(Ref<Button>)> action) {
    const Ref<Object> copy = CreateCopy(ButtonPattern);
    // `ButtonPattern` must have a `Text` on it or below it and a `Button` on its top object;
    // neither is checked.
    copy->GetInChildren<Text>()->SetText(text);
    const Ref<Button> button = copy->Get<Button>();
    button->onClick.Connect(this, [button, action = std::move(action)] {
        PlayClick();
        action(button);
    });
    return button;
}

void TestUI::AddInputButton(const std::string& text, std::function<void(const std::string&)> action) {
    const Ref<TextInput> input = CreateCopy(InputPattern)->Get<TextInput>();
    // The text is read at the click, so the action gets what is in the field by then.
    AddButton(text, [input, action = std::move(action)] { action(input->text()); });
}

void TestUI::ToggleSheet() {
    PlayClick();
    const Ref<Object> frame = sheet_->Child("Frame");
    // While the sheet shrinks it is still active, so another toggle closes it anew and does not
    // reopen it. Killing the running tween first keeps two from working on the same frame.
    tween::Kill(frame);
    if (!sheet_->activeSelf()) {
        // Closing leaves the frame at scale 0, so without this the sheet would open with nothing
        // to see.
        frame->SetScale(1);
        return sheet_->SetActive(true);
    }
    // The sheet takes no more taps while it shrinks away.
    sheet_->catchesPointer = false;
    // Taps are let through again only after the sheet is hidden, which makes it ready for the next
    // opening.
    tween::Scale(frame, 0, kCloseSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
        sheet_->SetActive(false);
        sheet_->catchesPointer = true;
    });
}

void TestUI::StartLevel() {
    TestLevels::LoadLevelScene();
}

void TestUI::HideRoot() {
    object()->SetActive(false);
}

void TestUI::SetNetWorkData() {
    LF_SDKServerHelper::Instance().test_SendPlayerDataToServer(DevToolsConfig::instance().testPlayerId);
}

void TestUI::GetNetWorkData() {
    LF_SDKServerHelper::Instance().CheckOtherPlayerDataFromServer(DevToolsConfig::instance().testPlayerId,
                                                                  GetDataCallback);
}

void TestUI::RandomIsland() {
    // The qualified name reaches the free function. Without it the call would find this method and
    // never end.
    quintaro::RandomIsland();
}

void TestUI::PreViewisland() {
    PreviewSwtichInterface::PreViewisland();
}

void TestUI::SaveBuildDataToLocal() {
    PreviewSwtichInterface::SaveIslandToFile();
}

void TestUI::GetDataCallback(const std::optional<GameData>& record) {
    // An empty record means that the fetch failed, and the method returns before anything is
    // restored.
    if (!record) {
        Log::Error("服务器获取数据失败！");
        return;
    }
    Log::Info("服务器获取数据成功！");
    LF_SDKServerHelper::Instance().RestoreRecord(*record, RestoreAccount::Forget);
}

}  // namespace quintaro
