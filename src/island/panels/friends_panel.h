#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "island/friends_list.h"
#include "island/panels/float_canvas.h"
#include "island/panels/main_ui_root.h"

namespace quintaro {

/// One host of the friends list: name, level, picture and the way to their island.
/// Fields: "mPlayerName", "mPlayerLevel", "m_headPic", "HeadStoreList", "mInvitedObj", "mVisitBtn".
class FBFriendTray final : public Component {
public:
    void Bind(Binder& bind) override;
    void UpdateInfo();
    void VisitBtnClick();

    Ref<Text> mPlayerName, mPlayerLevel;
    Ref<Image> m_headPic;
    std::vector<Picture> HeadStoreList;
    Ref<Object> mInvitedObj, mVisitBtn;
    FBFriendData mData;
};

/// The friends list: a login button while the player is signed out, else a row for each host.
/// Fields: "fbfriendCopy" (the row), "mFBButton", "mContextRoot".
class FBFriendManager final : public AFloatCanvas {
public:
    static inline Ref<FBFriendManager> instance;
    static Ref<FBFriendManager> Get();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Update() override;
    void Show() override;
    void Init();
    void CreateFriendList();
    void FacebookButtonClick();
    void Close();
    void OnEscKey() override { Close(); }
    int rows() const { return static_cast<int>(mFriendItems.size()); }

    Template fbfriendCopy;
    Ref<Object> mFBButton, mContextRoot;
    /// The bar button that opened the list.
    IMainUISelectBtn* owner = nullptr;

private:
    std::vector<Ref<FBFriendTray>> mFriendItems;
    size_t shownHosts_ = 0;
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
