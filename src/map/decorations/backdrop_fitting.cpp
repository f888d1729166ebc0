/*
 * Turns scroll position into the alpha of a band's background and curtain, and screen shape into a
 * curtain's scale.
 */
#include "map/decorations/backdrop_fitting.h"

#include "engine/engine.h"
#include "map/map_panels.h"

namespace quintaro {

REGISTER_COMPONENT(Curtain);

void MapStyle_Fade::update(float scrollY) const {
    if (!isActive(scrollY)) return;
    constexpr float kFade = MapPanels::rChangeDis / 2;
    const float fadedIn = Clamp01((scrollY - _from) / kFade);
    if (fadedIn < 1) {
        // The curtain moves last and so ends up above the background; once fully faded in, neither
        // is reordered.
        _bg->object()->MoveToFront();
        _curtain->object()->MoveToFront();
    }
    _bg->colour.a = fadedIn;
    _curtain->colour.a = fadedIn < 1 ? fadedIn : Clamp01((_to - scrollY) / kFade);
}

void Curtain::Start() {
    constexpr float kDrawnAspect = 0.5625f;
    constexpr float kBroadestFollowed = 0.62f;
    const float aspect = Screen::Aspect();
    // At aspect 0.75 the width scales by about 1.10 and the height by 1.33.
    const Vec2 stretch = Vec2(std::min(aspect, kBroadestFollowed), aspect) / kDrawnAspect;
    object()->SetScale(object()->scale() * Vec3(stretch, 0));
}

}  // namespace quintaro
