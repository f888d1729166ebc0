#include "map/map_panels.h"

#include "core/save/chapters.h"
#include "core/save/progress.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "map/decorations/chapter_panel.h"
#include "map/decorations/lock_cloud.h"
#include "map/decorations/moving_groups.h"
#include "map/level_button.h"
#include "map/maps_manager.h"

namespace quintaro {
namespace {

/// The scroll distance of one panel, and that at which the first one is in front.
constexpr float spacing = 1100;
constexpr float offsetLength = 50;
constexpr int kLevelsPerPanel = 3;
constexpr float kNearnessPerPanel = 0.25f;
constexpr float kHorizon = 0.1f;
constexpr float kUnitsPerCurveUnit = 1000;
/// The map opens with the furthest level's panel this many panels short of the front, in the middle of the screen.
constexpr float kOpeningLead = 0.55f;

constexpr int kFirstPanelOrder = 50;
constexpr int kFirstCurtainOrder = 47;
constexpr int kOrdersPerPanel = 5;

/// The far layers grow over the chapter's last panels, each by a little more than the one before.
constexpr int kZoomingPanels = 2;
constexpr float kFarZoom = 0.8f;
constexpr float kFarZoomStep = 0.2f;

}  // namespace

void MapPanels::Bind(Binder& bind) {
    bind.Field("_scrollRect", _scrollRect);
    bind.Field("panels", panelTemplates_);
    bind.Field("positionCurve", positionCurve);
    bind.Field("scaleCurve", scaleCurve);
    bind.Field("alphaCurve", alphaCurve_);
    bind.Field("_CurtainList_BG", _CurtainList_BG);
    bind.Field("_colorCurve", _colorCurve);
    bind.Field("mapBGs", mapBGs);
    bind.Field("_midItem", _midItem);
    bind.Field("backGround", backGround);
    bind.Field("lockCloud", lockCloud_);
}

void MapPanels::Build() {
    const auto& levelCounts = Vals::Inst()._LevelCountPerMap;
    const int chapter = M_GameData::GameMapID();
    MakePanels(levelCounts.at(chapter));
    DressInTheme(*backGround);

    // The content is as much taller than the view as the map is long, and its origin lies `offsetLength` low at the
    // start. It reaches back by the opening's lead, so that the first panel opens where any other does: held at the
    // front, its first level would lie at the foot of the screen, under the map's buttons.
    Object& content = *_scrollRect->content;
    const float view = _scrollRect->object()->size().y;
    const float travel = std::max(SizeOf(panels) - 1 - kOpeningLead, 0.0f) * spacing;
    const float lead = kOpeningLead * spacing;
    content.sizeDelta.y = view + travel + lead;
    content.pivot.y = (view / 2 - offsetLength + lead) / (view + travel + lead);

    lockCloud_->SetLocalPosition(Vec2(0, offsetLength + travel + Map_LockCloud::kRestingLead));
    lockCloud_->SetActive(chapter + 1 == SizeOf(levelCounts));
    ScrollToPanel((M_GameData::getLastLevel() - 1 - M_GameData::TotalLevelCountBefore(chapter)) / kLevelsPerPanel);
    Place();
}

void MapPanels::MakePanels(int levelCount) {
    while (SizeOf(buttons_) < levelCount) {
        const Ref<Object> panel =
            Instantiate(panelTemplates_.at(panels.size() % panelTemplates_.size()), _scrollRect->content);
        panel->SetOrder(kFirstPanelOrder - kOrdersPerPanel * SizeOf(panels));
        panels.push_back(panel->Get<Map_BgCloud>());
        for (const Ref<Map_BtnLevel> button : panels.back()->buttons()) {
            button->object()->SetActive(SizeOf(buttons_) < levelCount);
            if (!button->object()->activeSelf()) continue;
            button->SetSlot(SizeOf(buttons_));
            buttons_.push_back(button);
        }
    }
}

void MapPanels::ScrollToPanel(int index) {
    _scrollRect->content->SetLocalPosition(Vec2(0, -offsetLength - (index - kOpeningLead) * spacing));
    _scrollRect->ClampContent();
}

float MapPanels::Scroll_Y() const {
    return -_scrollRect->content->localPosition().y;
}

void MapPanels::Place() {
    const float scrollY = Scroll_Y();
    if (lastScrollY == scrollY) return;
    const float depth = (scrollY - offsetLength) / spacing;
    for (int i = 0; i < SizeOf(panels); ++i) PlacePanel(*panels[i]->object(), 1 - kNearnessPerPanel * (i + 1 - depth));
    PlaceDistance(depth);
    if (lastScrollY && _midItem && _midItem->activeAndEnabled()) _midItem->AddSpeed(scrollY - *lastScrollY);
    lastScrollY = scrollY;
}

void MapPanels::PlacePanel(Object& panel, float t) const {
    panel.SetActive(t >= kHorizon && t <= 1);
    if (!panel.activeSelf()) return;
    panel.SetLocalPosition(Vec2(panel.localPosition().x, positionCurve.Evaluate(t) * kUnitsPerCurveUnit + Scroll_Y()));
    panel.SetScale(Vec3(Vec2(scaleCurve.Evaluate(t)), 0));
    panel.alpha = alphaCurve_.Evaluate(t);
}

void MapPanels::PlaceDistance(float depth) {
    const int currentMap = static_cast<int>(depth);
    for (int k = 0; k < SizeOf(_CurtainList_BG); ++k) {
        _CurtainList_BG[k]->object()->SetOrder(kFirstCurtainOrder - kOrdersPerPanel * (k + currentMap));
        _CurtainList_BG[k]->colour.a = _colorCurve.Evaluate(SizeOf(_CurtainList_BG) - 1 - k + depth - currentMap);
    }
    const float approach = std::max(depth + kZoomingPanels - SizeOf(panels), 0.0f);
    for (int j = 0; j < SizeOf(mapBGs); ++j)
        mapBGs[j]->SetScale(Vec3(Vec2(1 + (kFarZoom + kFarZoomStep * j) * approach), 0));
}

void MapPanels::UpdateMapSkin() {
    for (const Ref<Map_BgCloud> panel : panels) panel->UpdatePanelSkin();
}

void MapPanels::SetScrollable(bool scrollable) {
    _scrollRect->SetEnabled(scrollable);
}

Ref<Map_BtnLevel> MapPanels::ButtonOf(int level) const {
    const auto found = std::ranges::find(buttons_, level, [](Ref<Map_BtnLevel> button) { return button->level(); });
    return found == buttons_.end() ? nullptr : *found;
}

}  // namespace quintaro
