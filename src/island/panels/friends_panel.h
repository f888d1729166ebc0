#pragma once

#include "core/text/localised_label.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "island/friends_list.h"
#include "island/panels/float_canvas.h"
#include "island/panels/main_ui_root.h"
#include "platform/server/cloud_record.h"

namespace quintaro {

/// One host of the friends list: name, level, picture, and the ways to their island and to ours.
/// Fields: "mPlayerName", "mPlayerLevel", "m_headPic", "mConnectIcon", "HeadStoreList", "mInviteBtn", "mInvitedObj".
class FBFriendTray final : public Component {
public:
    /// Five guests at most walk on the island.
    static constexpr int kMostInvited = kMostGuests;

    void Bind(Binder& bind) override;
    void Update() override;
    void UpdateInfo();
    /// Shows a friend's picture once it has arrived.
    void UpdateHeiIcon();
    Picture GetNPCINdex(int index) const;
    void VisitBtnClick();
    void InviteBtnClick();
    void GetDataCallback(const std::optional<GameData>& record);
    void ToVisitPlayerIsland();
    void GenNPCPlayer(int number, const Picture& picture);
    void GenFBPlayer(const std::string& id, const Picture& picture);
    /// Whether the row shows this host.
    bool Shows(const FBFriendData& host) const;
    /// The link to the row below, which the last row has not.
    void SetIsShowConnect(bool shown);

    Ref<Text> mPlayerName, mPlayerLevel;
    Ref<Image> m_headPic;
    std::vector<Picture> HeadStoreList;
    Ref<Object> mConnectIcon, mInviteBtn, mInvitedObj;
    FBFriendData mData;
    bool mIsInitPic = false;

private:
    /// The friend's record of the run, which keeps what has been fetched; null for a neighbour.
    FBFriendData* Friend() const;
};

/// The friends list: a login button while the player is signed out, else a row for each host.
/// Fields: "fbfriendCopy" (the row), "mFBButton", "mContextRoot", "mTitle", "_useFB".
class FBFriendManager final : public AFloatCanvas {
public:
    static inline Ref<FBFriendManager> instance;
    static Ref<FBFriendManager> Get();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Show() override;
    void Init();
    /// The login button and the rows, as the list now stands.
    void Refresh();
    void CreateFriendList();
    void UpdateAllItems();
    void FacebookButtonClick();
    void Close();
    void OnEscKey() override { Close(); }
    int rows() const { return static_cast<int>(mFriendItems.size()); }

    Template fbfriendCopy;
    Ref<Object> mFBButton, mContextRoot;
    /// Names what the list holds: the neighbours alone, or friends with them.
    Ref<LanguageUITxt> mTitle;
    /// Whether the login button may be offered at all.
    bool _useFB = true;
    /// The bar button that opened the list.
    IMainUISelectBtn* owner = nullptr;

private:
    std::vector<Ref<FBFriendTray>> mFriendItems;
};

/// The friends button of the island's bar.
class FBFriendBtt final : public Component, public IMainUISelectBtn {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void Click();
    void Select() override;
    void CancelSelect() override;

    Ref<Object> mdefultIcon, mselectIcon;
};

}  // namespace quintaro
