#pragma once

#include <vector>

#include "engine/ui/text.h"

namespace quintaro {

/// A button of the island's bottom bar that can be the selected one.
class IMainUISelectBtn {
public:
    virtual ~IMainUISelectBtn() = default;
    virtual void Select() = 0;
    virtual void CancelSelect() = 0;
};

/// The island's bottom bar: it keeps at most one of its buttons selected, hides the map's common screen parts in
/// build mode and holds the buttons that go into and out of build mode and into the next level.
class MainUIRoot final : public Component {
public:
    static inline Ref<MainUIRoot> Instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void SelectOneBtn(IMainUISelectBtn* selectBtn);
    void SetNowSelect(IMainUISelectBtn* select);
    void ShowCommonUIs(bool value);
    void MapBuildUiHide();
    void ChangeToDefultState();
    void HomeBtnClick();
    /// For a panel that a bar button opened: when that button is the selected one, it gives the selection up, which
    /// hides the panel. False when it was not selected.
    bool Deselect(IMainUISelectBtn* button);
    IMainUISelectBtn* nowSelect() const { return mNowSelect; }

    std::vector<Ref<Object>> comUIs;
    Ref<Object> enterLvBar, homeBar;
    /// The island guide waits to be run, so build mode opens on the special items.
    bool guidePending = false;

private:
    IMainUISelectBtn* mNowSelect = nullptr;
    std::vector<IMainUISelectBtn*> mSelectBtns;
};

/// The build button: it turns the camera to the edit view, hides the common screen parts and opens the tool canvas.
/// Fields: "newItemFlag", "newChapterFlag", "mdefultIcon", "mselectIcon".
class BuildEnterBtt final : public Component, public IMainUISelectBtn {
public:
    static inline Ref<BuildEnterBtt> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ExternalByClick();
    void Show();
    void SetSelectBtn(bool select);
    void RefreshNewFlag();
    void OnlyOneSignCheck();
    void Select() override;
    void CancelSelect() override;

    Ref<Object> newItemFlag, newChapterFlag, mdefultIcon, mselectIcon;
};

/// The button of the tool canvas that leaves build mode.
class BuildExitBtt final : public Component {
public:
    void Bind(Binder& bind) override;
    void Click();
};

/// The "enter level" button: "Lv." and the furthest level, or the coming-soon text past the last level.
class EnterLvBtt final : public Component, public IMainUISelectBtn {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void Refresh();
    void EnterLv();
    void Select() override {}
    void CancelSelect() override {}

    Ref<Text> lvTxt;
};

}  // namespace quintaro
