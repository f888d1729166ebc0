#pragma once

#include "engine/scene/component.h"

namespace quintaro {

class MapsManager;
class Map_BgCloud;
class Map_BtnLevel;
class Map_Mid_Items;

/// The chapter as a row of hills with three levels on each. Scrolling brings them from the horizon towards the viewer.
class MapPanels : public Topic<MapsManager> {
public:
    using Topic::Topic;

    /// The distance over which the style bands of the map fade.
    static constexpr float rChangeDis = 256;

    void Bind(Binder& bind) override;

    /// Makes the current chapter's panels in its theme, and scrolls to the furthest level.
    void Build();
    /// Puts everything where the scroll position has it.
    void Place();
    void UpdateMapSkin();
    void SetScrollable(bool scrollable);

    /// Absent for a level of another chapter.
    Ref<Map_BtnLevel> ButtonOf(int level) const;
    /// How far the content has been scrolled.
    float Scroll_Y() const;

private:
    void MakePanels(int levelCount);
    void ScrollToPanel(int index);
    void PlacePanel(Object& panel, float t) const;
    void PlaceDistance(float depth);

    Ref<ScrollView> _scrollRect;
    /// Taken in turn, so that the road swings left and right.
    std::vector<Template> panelTemplates_;
    /// By a panel's nearness, which runs from 0.1 on the horizon to 1 below the screen.
    Curve positionCurve;
    Curve scaleCurve;
    Curve alphaCurve_;
    /// The layers of haze between the panels, and their opacity by place.
    std::array<Ref<Image>, 3> _CurtainList_BG;
    Curve _colorCurve;
    std::array<Ref<Object>, 3> mapBGs;
    Ref<Map_Mid_Items> _midItem;
    Ref<Object> backGround;
    Ref<Object> lockCloud_;

    std::vector<Ref<Map_BgCloud>> panels;
    std::vector<Ref<Map_BtnLevel>> buttons_;
    std::optional<float> lastScrollY;
};

}  // namespace quintaro
