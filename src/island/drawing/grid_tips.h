#pragma once

#include <functional>

#include "engine/render/graphic.h"
#include "engine/render/tile_layer.h"

namespace quintaro {

/// The guides of build mode over the grid: the footprint of an item, in a valid or an invalid look, and the panel of
/// the selected item with its delete and mirror buttons. Positions are the grid's local units.
class MapGridTipManager final : public Component {
public:
    static inline Ref<MapGridTipManager> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;

    void ShowTip(Cell main, Cell size, bool valid, bool replay);
    /// Shows the footprint and hides it again after `kFlashSeconds`.
    void ShowAndHideTip(Cell main, Cell size, bool valid, bool replay);
    void ShowDeleteTipBtt(Cell main, Cell size, Callback deleteEvent, Callback reverseEvent);
    /// For a character: a delete button only; its mirror button does nothing.
    void ShowDeleteTipBttAtWPos(Vec3 worldPosition, Callback deleteEvent);
    void HideTip();
    void HideTipBtt();
    void HideAllTip();
    bool IsShowing() const;

    /// The centre of a rectangle of cells in the grid's units.
    static Vec3 CentreOf(Cell main, Cell size);

    Ref<Object> nodeTip;
    Ref<Sprite> nodeTipSprite;
    Picture validSprite, invalidSprite;
    Ref<Object> nodeBttPanel;
    Ref<Object> delBtt, ReverseBtt;
    Vec2 nodeTipSizeAdd{0, 0};

    static constexpr float kFlashSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.3f;

private:
    void Place(Ref<Object> tip, Vec3 centre);
    void HideLater(Ref<Object> tip);
    void ShowPanelAt(Vec3 centre);
    /// The panel's buttons stand beside the item, or both on one side of it where a control of the screen, such as
    /// the tool column at its edge, would take the taps meant for one of them.
    void PlaceButtonsInReach();

    Callback _onBttDeleteEvent;
    Callback _onBttReverseEvent;
    Ref<Tweener> tipHide_, panelHide_;
};

/// Marks every cell that an item covers while the grid lines show.
class MapGridNodeTipManager final : public Component {
public:
    static inline Ref<MapGridNodeTipManager> instance;

    void Bind(Binder& bind) override;
    void Awake() override;

    void Refresh();
    void ShowAllBuildingPos();
    void HideAll();
    int shownCount() const { return markers->count(); }

    Ref<TileLayer> markers;
    Picture marker;
};

/// The lines of the grid in build mode: one a column edge and one a row edge, drawn by one component.
class GridLines final : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(DrawList& list) const override;

    /// In cells.
    float width = 0.04f;
};

/// Shows and hides the grid lines, and thickens them as the camera rises when `dynWidth` is set.
class MapGridLineManager final : public Component {
public:
    static inline Ref<MapGridLineManager> instance;

    void Bind(Binder& bind) override;
    void Awake() override;
    void LateUpdate() override;

    void ShowGrid(bool value);
    bool IsShowing() const;

    Ref<GridLines> lines;
    /// In hundredths of a cell at the lowest and at the highest camera.
    Vec2 lineWidthRange{2, 6};
    bool dynWidth = false;
    Colour lineColor{0, 1, 0, 1};

private:
    float _lastWidth = 0;
};

}  // namespace quintaro
