/*
 * Lists the player's neighbours and Facebook friends and lets the player visit or invite them. The
 * bar button opens the panel through Select; the panel takes the hosts from FBFriendLogic, keeps a
 * row for each, and refreshes on the logic's change signal while it is on. A row holds its own
 * copy of the host but looks a friend up again by id before acting, since the shared list can
 * change during a download. A nonzero mNPCIndex marks a neighbour, and zero a Facebook friend.
 */
#include "island/panels/friends_panel.h"

#include "core/island/island_store.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/text/language_util.h"
#include "engine/engine.h"
#include "island/characters/friend_pictures.h"
#include "island/panels/message_tips.h"
#include "platform/native/sdk_agent.h"
#include "platform/server/cloud_save.h"
#include "platform/while_alive.h"

namespace quintaro {

REGISTER_COMPONENT(FBFriendTray);
REGISTER_COMPONENT(FBFriendManager);
REGISTER_COMPONENT(FBFriendBtt);

namespace {

/// The side of a square photo whose corners stay inside the round frame's ring.
constexpr float kPhotoSide = 112;

/// The message of a refused invitation or visit.
void ShowRefusal(const char* key) {
    CommonMsgTipExtend::ShowTip(LanguageUtil::instance().DirectGetByKey(key));
}

}  // namespace

void FBFriendTray::Bind(Binder& bind) {
    bind.Field("mPlayerName", mPlayerName);
    bind.Field("mPlayerLevel", mPlayerLevel);
    bind.Field("m_headPic", m_headPic);
    bind.Field("mConnectIcon", mConnectIcon);
    bind.Field("HeadStoreList", HeadStoreList);
    bind.Field("mInviteBtn", mInviteBtn);
    bind.Field("mInvitedObj", mInvitedObj);
    bind.Action("visit", &FBFriendTray::VisitBtnClick);
    bind.Action("invite", &FBFriendTray::InviteBtnClick);
}

FBFriendData* FBFriendTray::Friend() const {
    // Gives null for a neighbour, and callers also allow for a friend whose id is no longer found.
    return mData.mNPCIndex != 0 ? nullptr : FBFriendLogic::instance().GetSingleData(mData.mFBID);
}

bool FBFriendTray::Shows(const FBFriendData& host) const {
    return host.mNPCIndex != 0 ? mData.mNPCIndex == host.mNPCIndex : mData.mNPCIndex == 0 && mData.mFBID == host.mFBID;
}

void FBFriendTray::SetIsShowConnect(bool shown) {
    mConnectIcon->SetActive(shown);
}

void FBFriendTray::Update() {
    // A friend's photo can arrive after the row is filled, so it is looked for each frame until
    // mIsInitPic is set; neighbours get their picture in UpdateInfo.
    if (mData.mNPCIndex == 0) UpdateHeiIcon();
}

void FBFriendTray::UpdateInfo() {
    if (const FBFriendData* latest = Friend()) {
        // CreateFriendList keeps old rows without touching their data, so this is where such a row
        // learns of a new level or photo.
        mData.mLevel = latest->mLevel;
        mData.mTexData = latest->mTexData;
    }
    mPlayerName->SetText(mData.mFBname);
    mPlayerLevel->SetText(mData.mLevel <= 0 ? "Lv.???" : "Lv." + std::to_string(mData.mLevel));
    if (mData.mNPCIndex != 0) {
        // Neighbour numbers start at 1 and the picture list at 0, so neighbour 3 takes entry 2.
        m_headPic->picture = GetNPCINdex(mData.mNPCIndex - 1);
        mIsInitPic = true;
    } else {
        UpdateHeiIcon();
    }
    const bool invited = FBFriendLogic::IsInvited(mData);
    mInviteBtn->SetActive(!invited);
    mInvitedObj->SetActive(invited);
}

void FBFriendTray::UpdateHeiIcon() {
    if (mIsInitPic) return;
    const FBFriendData* host = Friend();
    if (!host || !host->mTexData) return;
    mData.mTexData = host->mTexData;
    m_headPic->picture = host->mTexData;
    // A square photo sits inside the round frame.
    m_headPic->object()->SetSize(Vec2(kPhotoSide));
    mIsInitPic = true;
}

Picture FBFriendTray::GetNPCINdex(int index) const {
    if (HeadStoreList.empty()) return {};
    // An index outside the list falls back to the first picture: with 5 pictures, index 7 gives
    // entry 0.
    return HeadStoreList[index < 0 || index >= SizeOf(HeadStoreList) ? 0 : index];
}

void FBFriendTray::VisitBtnClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    if (mData.mNPCIndex != 0) {
        LF_SDKAgent::Instance().FirebaseEvent("friends_enter");
        return PreviewSwtichInterface::VisiteNPCisLand(mData);
    }
    const FBFriendData* host = Friend();
    if (!host) return;
    // A record already at hand opens the island at once, with no request and no waiting screen.
    if (host->mData) return ToVisitPlayerIsland();
    if (host->mFBID.empty()) return;
    NetWorkWaitCanvas::Instance()->Show();
    LF_SDKServerHelper::Instance().CheckOtherPlayerDataFromServer(
        host->mFBID, WhileAlive(this, [this](const std::optional<GameData>& record) { GetDataCallback(record); }));
}

void FBFriendTray::GetDataCallback(const std::optional<GameData>& record) {
    NetWorkWaitCanvas::Instance()->Hide();
    if (!record) return ShowRefusal("fb_friend_nodata");
    // Looked up anew because the list may have changed while the request ran; if the friend is no
    // longer in it, the visit ends here.
    FBFriendData* host = Friend();
    if (!host) return;
    FBFriendLogic::TakeRecord(*host, *record);
    UpdateInfo();
    ToVisitPlayerIsland();
}

void FBFriendTray::ToVisitPlayerIsland() {
    const FBFriendData* host = Friend();
    if (!host || !host->mData) return;
    // A copy, because the island is moved into StartVisit below while the friend's stored record
    // stays for a later visit.
    BHArchiveEntity island = *host->mData;
    CheckislandEmptyState(island);
    LF_SDKAgent::Instance().FirebaseEvent("friends_enter");
    PreviewSwtichInterface::StartVisit(*host, std::move(island));
}

void FBFriendTray::InviteBtnClick() {
    LevelSounds::PlayAudio(M_AudioName::UI_PushButton);
    if (SizeOf(VIdideData::Data().fbPlayers.list) >= kMostInvited) return ShowRefusal("fb_friend_limitplayer");
    const bool invited = FBFriendLogic::IsInvited(mData);
    if (mData.mNPCIndex != 0) {
        if (invited) return ShowRefusal("fb_friend_fail");
        return GenNPCPlayer(mData.mNPCIndex, GetNPCINdex(mData.mNPCIndex - 1));
    }
    const FBFriendData* host = Friend();
    if (!host) return ShowRefusal("fb_friend_fail");
    // The invitation carries the photo as PNG data, so a friend whose photo has not arrived gets
    // the wait message instead.
    if (!host->mTexData) return ShowRefusal("fb_friend_waitnet");
    if (invited) return ShowRefusal("fb_friend_fail");
    GenFBPlayer(host->mFBID, host->mTexData);
}

void FBFriendTray::GenNPCPlayer(int number, const Picture& picture) {
    if (!FBFriendHelper::GenInvitePlayer({.mNPCIndex = number}, picture.ToPng())) ShowRefusal("fb_friend_fail");
    UpdateInfo();
}

void FBFriendTray::GenFBPlayer(const std::string& id, const Picture& picture) {
    if (!FBFriendHelper::GenInvitePlayer({.mFBID = id}, picture.ToPng())) ShowRefusal("fb_friend_fail");
    UpdateInfo();
}

Ref<FBFriendManager> FBFriendManager::Get() {
    return PanelInstance(instance, "VIdide/Canvas/FBFriendCanvas");
}

void FBFriendManager::Bind(Binder& bind) {
    AFloatCanvas::Bind(bind);
    bind.Field("fbfriendCopy", fbfriendCopy);
    bind.Field("mFBButton", mFBButton);
    bind.Field("mContextRoot", mContextRoot);
    bind.Field("mTitle", mTitle);
    bind.Field("_useFB", _useFB);
    bind.Action("login", &FBFriendManager::FacebookButtonClick);
    bind.Action("close", &FBFriendManager::Close);
}

void FBFriendManager::Awake() {
    instance = this;
    FBFriendLogic::instance().changed.Connect(this, [this] {
        // A hidden panel skips the work, since Show refreshes the list anyway.
        if (object()->active()) Refresh();
    });
}

void FBFriendManager::Show() {
    AFloatCanvas::Show();
    Init();
}

void FBFriendManager::Init() {
    FBFriendLogic& logic = FBFriendLogic::instance();
    // Friends are requested only when the player is logged in and none are loaded; Refresh does
    // not wait for them and shows what is there.
    if (logic.isLoginFacebook() && !logic.isHaveFriends()) logic.GetFriends();
    Refresh();
}

void FBFriendManager::Refresh() {
    const FBFriendLogic& logic = FBFriendLogic::instance();
    mFBButton->SetActive(_useFB && !logic.isLoginFacebook() && !logic.isWaiting());
    CreateFriendList();
    UpdateAllItems();
    // Must come after CreateFriendList, as it reads the new rows: a single friend among the
    // neighbours is enough for the joint title.
    const bool friends =
        std::ranges::any_of(mFriendItems, [](const Ref<FBFriendTray>& row) { return row->mData.mNPCIndex == 0; });
    mTitle->SetKey(friends ? "fb_friends_neighbours_title" : "fb_friends_title");
}

void FBFriendManager::CreateFriendList() {
    const std::vector<FBFriendData> hosts = FBFriendLogic::instance().friendDatas();
    // Rows are kept for the hosts still listed and made for the new ones, in the list's order.
    std::vector<Ref<FBFriendTray>> rows;
    for (const FBFriendData& host : hosts) {
        const auto kept =
            std::ranges::find_if(mFriendItems, [&](const Ref<FBFriendTray>& row) { return row->Shows(host); });
        if (kept != mFriendItems.end()) {
            rows.push_back(*kept);
            // Taking the row out leaves just the unlisted ones for the destroy loop. With rows A,
            // B, C and hosts C, A, D, rows C and A are kept, D is made and B is destroyed.
            mFriendItems.erase(kept);
            continue;
        }
        const Ref<Object> copy = Instantiate(fbfriendCopy, mContextRoot);
        copy->SetScale(1);
        const Ref<FBFriendTray> row = copy->Get<FBFriendTray>();
        row->mData = host;
        rows.push_back(row);
    }
    for (const Ref<FBFriendTray>& gone : mFriendItems) Destroy(gone->object());
    mFriendItems = std::move(rows);
    for (size_t place = 0; place < mFriendItems.size(); ++place) {
        mFriendItems[place]->object()->SetSiblingIndex(static_cast<int>(place));
        // The connector leads from a row to the next, so the last row has none: of 3 rows, 2 show
        // it.
        mFriendItems[place]->SetIsShowConnect(place + 1 < mFriendItems.size());
    }
}

void FBFriendManager::UpdateAllItems() {
    for (const Ref<FBFriendTray>& row : mFriendItems) row->UpdateInfo();
}

void FBFriendManager::FacebookButtonClick() {
    if (FBFriendLogic::instance().isLoginFacebook()) return;
    FBFriendLogic::instance().Login();
    // Hidden at once, without waiting for the login; Refresh shows it again if the login is over
    // and the player is still not logged in.
    mFBButton->SetActive(false);
}

void FBFriendManager::Close() {
    // The bar is asked first, with the button that opened the panel; the panel hides itself when
    // there is no bar or Deselect returns false.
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
    // Set before Show, so that Close already knows which button to hand to the bar.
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
