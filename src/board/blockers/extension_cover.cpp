/*
 * Draws the cover over an extension area cell by cell and takes it away again. ChangeSprite fits a
 * block's quarters, frame and corner joints to the shape of its area, colours them by the colour
 * the area needs, then asks the shared template for the cell's picture.
 */
#include "board/blockers/extension_cover.h"

#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(Extend_Config);
REGISTER_COMPONENT(ExtendBlock);

const Extend_Config& Extend_Config::Inst() {
    return *Template("LevelRes/Extend_Config").Get<Extend_Config>();
}

void Extend_Config::ExtendDecorateSprite::Bind(Binder& bind) {
    bind.Field("posList", posList);
    bind.Field("colorGoupID", colorGoupID);
    bind.Field("decorateSprite", decorateSprite);
}

void Extend_Config::Bind(Binder& bind) {
    bind.Field("m_kExtendSpritesList", m_kExtendSpritesList);
    bind.Field("m_kExtendSpritesGroupList", m_kExtendSpritesGroupList);
}

// The first entry that lists the cell decides; later ones are not looked at. Cell (3, 4) is looked
// up as 34, and with group 2 and `colorIdx` 0 the result is the first picture of the second group.
// A group or colour past the end gives an empty picture.
Picture Extend_Config::GetExtendDecorateSprite(Cell cell, int colorIdx) const {
    for (const ExtendDecorateSprite& entry : m_kExtendSpritesList) {
        if (!Contains(entry.posList, 10 * cell.x + cell.y)) continue;
        if (entry.colorGoupID < 1) return entry.decorateSprite;
        if (entry.colorGoupID > SizeOf(m_kExtendSpritesGroupList)) return {};
        const std::vector<Picture>& group = m_kExtendSpritesGroupList[entry.colorGoupID - 1];
        return colorIdx < SizeOf(group) ? group[colorIdx] : Picture();
    }
    return {};
}

void ExtendBlock::Bind(Binder& bind) {
    bind.Field("spriteRenderer", spriteRenderer);
    bind.Field("frameRenderer", frameRenderer);
    bind.Field("connectors", connectors_);
    bind.Field("frame", frame_);
    bind.Field("m_ColorPicture", m_ColorPicture);
    bind.Field("imageColor", imageColor);
    bind.Field("frameColor", frameColor);
}

void ExtendBlock::ChangeSprite(Cell cell, const ExtendAreaCfg& area, int areaIndex) {
    const int colour = Num(area.needColour) - 1;
    spriteRenderer.Show(area.cells, cell, imageColor.at(colour));
    frameRenderer.Show(area.cells, cell, frameColor.at(colour));
    // Added to the offset the frame already has, so this is to be called once per block: area 0
    // adds nothing, area 3 adds 6.
    frame_->orderOffset += 2 * areaIndex;
    for (size_t i = 0; i < connectors_.size(); ++i) {
        connectors_[i]->SetEnabled(TouchesOnlyAtCorner(area.cells, cell, kCorners[i]));
        connectors_[i]->colour = frameColor[colour];
    }
    if (cell != area.counter) m_ColorPicture->picture = Extend_Config::Inst().GetExtendDecorateSprite(cell, colour);
}

void ExtendBlock::DestroySelf(float seconds) {
    tween::Scale(object(), 0.0f, seconds).SetEase(Ease::InBack);
    DestroyAfter(object(), seconds);
}

}  // namespace quintaro
