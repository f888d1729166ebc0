/*
 * Places the cloud anew each frame from the scroll position, by a curve that gives its height,
 * sideways swing and depth. It works from the position recorded in Start, since LateUpdate
 * overwrites the object's own.
 */
#include "map/decorations/lock_cloud.h"

#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "map/map_panels.h"
#include "map/maps_manager.h"

namespace quintaro {

REGISTER_COMPONENT(Map_LockCloud);

namespace {

constexpr float kSightLength = 2800;
constexpr float kLowering = 128;
/// It is shown while the end of sight lies between these distances past it.
constexpr float kNearestShown = 1000;
constexpr float kFurthestShown = 3000;
constexpr float kDepthPerHeight = 0.001f;
constexpr float kFadeSeconds = 2.4f;

/// As the cloud nears the viewer it swings from its own side across the middle.
float SidewaysAt(float x, float height) {
    const ValMinMax& range = Vals::Inst()._mapCloudBackRange;
    // For x 100, the result stays 100 above _max, falls to 0 at _min, and reaches -20 at height 0.
    if (height > range._max) return x;
    if (height > range._min) return x - x * std::pow(1 - (height - range._min) / range.Dis(), 1.2f);
    return 0.2f * x * (std::pow(height / range._min, 2.0f) - 1);
}

}  // namespace

void Map_LockCloud::Bind(Binder& bind) {
    bind.Field("Text_Describe", Text_Describe);
}

void Map_LockCloud::Start() {
    _startPos = object()->localPosition();
}

void Map_LockCloud::LateUpdate() {
    if (!MapsManager::_inst) return;
    const float scroll = MapsManager::_inst->panels.Scroll_Y(), past = scroll + kSightLength - _startPos.y;
    const bool shown = past >= kNearestShown && past < kFurthestShown;
    // The children are switched rather than the object itself, so that LateUpdate keeps running
    // and can show them again.
    for (Object* child : object()->childList()) child->SetActive(shown);
    if (!shown) return;
    // When past is 2800, approach is 1 whatever the curve, so the sideways start counts in full
    // and the height is -128.
    const float approach = std::pow(past / kSightLength, Vals::Inst()._mapCloudPosCurve);
    const float height = kSightLength * (1 - approach) - kLowering;
    object()->SetLocalPosition(
        Vec3(SidewaysAt(approach * _startPos.x, height), scroll + height, (scroll + height) * kDepthPerHeight));
}

void Map_LockCloud::CloudOut() {
    tween::Fade(Text_Describe, 0, kFadeSeconds).SetEase(Ease::InQuad).OnComplete(this, [this] { Destroy(object()); });
}

}  // namespace quintaro
