#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "island/panels/tiles_panel.h"

namespace quintaro {

class QuikDelItemBtt;
class BrushBtt;

/// One tab of the build bar: the special items (index 0) or a theme (index k for theme k - 1), locked until the
/// island's level reaches the theme.
class MapToolBarBtt final : public Component {
public:
    static inline Ref<MapToolBarBtt> _selectedBtt;
    static inline Ref<MapToolBarBtt> _nowLockTipBtt;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Init(int index);
    void Click();
    void Select();
    void HighLight(bool value);
    void Refresh();
    void RefreshNewFlags();
    void ShowNewFlag(bool value);
    void SetUsedCount(int nowCount, int maxCount);
    void RemoveNewFlags();
    void ShowLockTip();
    void HideLockTip();
    int index() const { return _index; }
    bool hasNew() const { return _hasNew; }
    bool isLocked() const { return _isLocked; }

    std::function<void(Ref<MapToolBarBtt>)> onSelectEvent;
    Ref<Text> countTxt, lockLvTxt, nameTxt;
    Ref<Object> activeRoot, inActiveRoot, lockRoot, lockTip, newFlag, newThemeEffect;

    /// The widths of the highlighted tab and of the others.
    float selectWidth = 230, unSelectWidth = 206;

    static constexpr float kLockTipSeconds = 0.5f;
    static constexpr float kNewThemeDelay = 0.3f;
    static constexpr float kNewThemeEffectSeconds = 3;

private:
    /// Puts the lock tip above its tab, moved along the row as far as the tabs' window needs to show it whole.
    void PlaceLockTip();

    int _index = -1;
    bool _hasNew = false;
    bool _isLocked = false;
    Vec3 lockTipRest_{0};
    /// The pending switch-off of a hiding lock tip.
    Ref<Tweener> _hideTip;
};

/// The canvas of build mode: the tabs, the item list, the title, the switches, the brush and the eraser. Leaving
/// build mode through it ends every tool and saves the island.
class MapToolCanvas final : public Component {
public:
    static inline Ref<MapToolCanvas> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void OnEnable() override;

    static Ref<MapToolCanvas> Instance();
    void Show();
    void Hide();
    void PageButtonClick();
    void UpdateAlterBuy();
    void ShowSelectedTabMarks(bool value);
    void OnThemeSelect();
    void SelectFeatureTitle();
    void SelectBtnThemeOne();
    /// Scrolls the tabs so that the theme that the island's level reaches next shows whole, with as many of the first
    /// tabs as fit.
    void OnToolbarShow();
    Ref<MapToolBarBtt> FeatureBtt() const { return tabs_.empty() ? nullptr : tabs_[0]; }
    Ref<MapToolBarBtt> FirstThemeBtt() const { return tabs_.size() < 2 ? nullptr : tabs_[1]; }
    const std::vector<Ref<MapToolBarBtt>>& tabs() const { return tabs_; }
    int mIndex = -1;

    static constexpr float kToolbarSeconds = 0.2f;

    Ref<MTTilesPanel> tilesPanel;
    Ref<ScrollView> tabsView;
    Ref<Object> tabPre;
    Ref<Text> temeTitleTxt;
    Ref<QuikDelItemBtt> mDelBtn;
    Ref<Object> itemSwitchOn, itemSwitchOff, gridSwitchOn, gridSwitchOff;

private:
    void InitToolBar();
    void OnToolBarBttSelect(Ref<MapToolBarBtt> btt);
    void ToggleItems();
    void ToggleGrid();
    void RefreshSwitches();

    std::vector<Ref<MapToolBarBtt>> tabs_;
    Ref<MapToolBarBtt> _nowSelectBtt;
};

}  // namespace quintaro
