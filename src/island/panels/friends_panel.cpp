#include "island/panels/friends_panel.h"

#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(FBFriendTray);
REGISTER_COMPONENT(FBFriendManager);
REGISTER_COMPONENT(FBFriendBtt);

namespace {

constexpr float kRowHeight = 260;

}  // namespace

void FBFriendTray::Bind(Binder& bind) {
    bind.Field("mPlayerName", mPlayerName);
    bind.Field("mPlayerLevel", mPlayerLevel);
    bind.Field("m_headPic", m_headPic);
    bind.Field("HeadStoreList", HeadStoreList);
    bind.Field("mInvitedObj", mInvitedObj);
    bind.Field("mVisitBtn", mVisitBtn);
    bind.Action("visit", &FBFriendTray::VisitBtnClick);
}

void FBFriendTray::UpdateInfo() {
    mPlayerName->SetText(mData.mFBname);
    mPlayerLevel->SetText(mData.mLevel <= 0 ? "Lv.???" : "Lv." + std::to_string(mData.mLevel));
    if (mData.mNPCIndex != 0 && !HeadStoreList.empty()) {
        const int index = mData.mNPCIndex - 1;
        m_headPic->picture = HeadStoreList[index < 0 || index >= SizeOf(HeadStoreList) ? 0 : index];
    }
    mInvitedObj->SetActive(FBFriendLogic::IsInvited(mData));
    // A friend's island comes with their saved record from the data server, which this build does not fetch.
    mVisitBtn->SetActive(mData.mNPCIndex != 0);
}

void FBFriendTray::VisitBtnClick() {
    if (mData.mNPCIndex == 0) return;
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    PreviewSwtichInterface::VisiteNPCisLand(mData);
}

Ref<FBFriendManager> FBFriendManager::Get() {
    return PanelInstance(instance, "VIdide/Canvas/FBFriendCanvas");
}

void FBFriendManager::Bind(Binder& bind) {
    AFloatCanvas::Bind(bind);
    bind.Field("fbfriendCopy", fbfriendCopy);
    bind.Field("mFBButton", mFBButton);
    bind.Field("mContextRoot", mContextRoot);
    bind.Action("login", &FBFriendManager::FacebookButtonClick);
    bind.Action("close", &FBFriendManager::Close);
}

void FBFriendManager::Awake() {
    instance = this;
}

void FBFriendManager::Show() {
    AFloatCanvas::Show();
    Init();
}

void FBFriendManager::Init() {
    FBFriendLogic& logic = FBFriendLogic::instance();
    const bool signedIn = logic.isLoginFacebook();
    mFBButton->SetActive(!signedIn && !logic.isWaiting());
    if (signedIn && !logic.isHaveFriends()) logic.GetFriends();
    CreateFriendList();
}

void FBFriendManager::Update() {
    // Friends arrive while the panel is open.
    if (FBFriendLogic::instance().friendDatas().size() != shownHosts_) Init();
}

void FBFriendManager::CreateFriendList() {
    for (const Ref<FBFriendTray>& row : mFriendItems) Destroy(row->object());
    mFriendItems.clear();
    const std::vector<FBFriendData> hosts = FBFriendLogic::instance().friendDatas();
    shownHosts_ = hosts.size();
    float y = -kRowHeight / 2;
    for (const FBFriendData& host : hosts) {
        const Ref<Object> copy = Instantiate(fbfriendCopy, mContextRoot);
        copy->SetLocalPosition(Vec2(0, y));
        y -= kRowHeight;
        const Ref<FBFriendTray> row = copy->Get<FBFriendTray>();
        row->mData = host;
        row->UpdateInfo();
        mFriendItems.push_back(row);
    }
}

void FBFriendManager::FacebookButtonClick() {
    if (FBFriendLogic::instance().isLoginFacebook()) return;
    FBFriendLogic::instance().Login();
    mFBButton->SetActive(false);
}

void FBFriendManager::Close() {
    if (!MainUIRoot::Instance || !MainUIRoot::Instance->Deselect(owner)) Hide();
}

void FBFriendBtt::Bind(Binder& bind) {
    bind.Field("mdefultIcon", mdefultIcon);
    bind.Field("mselectIcon", mselectIcon);
    bind.Action("click", &FBFriendBtt::Click);
}

void FBFriendBtt::Start() {
    mdefultIcon->SetActive(true);
    mselectIcon->SetActive(false);
}

void FBFriendBtt::Click() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    if (MainUIRoot::Instance) MainUIRoot::Instance->SelectOneBtn(this);
}

void FBFriendBtt::Select() {
    const Ref<FBFriendManager> panel = FBFriendManager::Get();
    panel->owner = this;
    panel->Show();
    mdefultIcon->SetActive(false);
    mselectIcon->SetActive(true);
}

void FBFriendBtt::CancelSelect() {
    if (FBFriendManager::instance) FBFriendManager::instance->Hide();
    mdefultIcon->SetActive(true);
    mselectIcon->SetActive(false);
}

}  // namespace quintaro
