/*
 * Swaps the pictures under an object for their themed versions, and tints a hill panel with
 * distance, starting from colours it recorded on waking.
 */
#include "map/decorations/chapter_panel.h"

#include "core/skins/skin_config.h"
#include "engine/engine.h"
#include "map/level_button.h"

namespace quintaro {

REGISTER_COMPONENT(Map_BgCloud);

void DressInTheme(Object& root) {
    for (const Ref<Image> image : root.GetAllInChildren<Image>()) {
        const Picture themed = Skin_Config::Inst().Reskin(image->picture);
        // Only a picture that really changed is resized, so one the theme leaves alone keeps its
        // set size.
        if (std::exchange(image->picture, themed) != themed) image->SetNativeSize();
    }
}

void Map_BgCloud::Bind(Binder& bind) {
    bind.Field("_btnLevel", _btnLevel);
    bind.Field("_cloudFadeColor", _cloudFadeColor);
}

void Map_BgCloud::Awake() {
    for (const Ref<Graphic> graphic : object()->GetAllInChildren<Graphic>())
        originalColours_.emplace_back(graphic, graphic->colour);
    UpdatePanelSkin();
}

void Map_BgCloud::fadeColorByDis(float distance) {
    for (const auto& [graphic, colour] : originalColours_) {
        // Blending starts from the recorded colour, so repeated calls don't accumulate and 0
        // restores it.
        if (graphic->object()->tag != "NoFade") graphic->colour = Lerp(colour, _cloudFadeColor, Clamp01(distance));
    }
}

Colour Map_BgCloud::rCurColor() const {
    // The first graphic's present colour, tint included; `at` throws if the panel has no graphics.
    return originalColours_.at(0).first->colour;
}

}  // namespace quintaro
