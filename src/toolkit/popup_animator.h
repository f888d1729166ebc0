#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Opens and closes every popup: sound, fade, shared clip and advert banner. The motions run on an object that outlives
/// scenes, so a caller may let go of its popup at once. Every closing ends with the popup's root destroyed, and a panel
/// takes no taps while it leaves. An absent panel is ignored.
namespace quintaro::UIMovement {

inline constexpr float kPopupCloseSeconds = 0.9f;

/// Panel shape: root / holder "Scaler" / { "Curtain", panel "Scaler" }. `go` is the inner panel.
void UI_MoveIn(Ref<Object> go);
void UI_MoveOut(Ref<Object> go, bool bUseAnim, float time);

/// Popup shape: root / "Scaler". `go` is the root's child.
void UI_MoveIn_Popup(Ref<Object> go, bool isShowBanner);
void UI_MoveOut_Popup(Ref<Object> go, bool isCloseBanner);

/// Panel shape whose "Curtain" is optional; silent, and leaves the banner alone.
void UI_MoveIn_Paper(Ref<Object> go);
void UI_MoveOut_Paper(Ref<Object> go);

/// Reveals the parents of the first five items one after another.
void MoveItems(std::vector<Ref<Object>> items);

/// Slides an object from a screen's length away to the world origin.
void UIMoveIn(Ref<Object> go, Vec2 FromDirection, float time);
/// Slides an object off the screen. `Go_Fade` (by default the child "Curtain" of `Go_Destroy`) is removed on the way
/// and `Go_Destroy` at the end.
void UIMoveOut(Ref<Object> go, Vec2 ToDirection, float time, Ref<Object> Go_Destroy = {}, Ref<Object> Go_Fade = {});

/// Fade and clip only: no sound, and nothing is destroyed.
void UI_MoveIn_Fading(Ref<Object> go);
void UI_MoveOut_Fading(Ref<Object> go);

}  // namespace quintaro::UIMovement
