#pragma once

#include <array>
#include <vector>

#include "board/blockers/patch_outline.h"
#include "core/levels/level_records.h"

namespace quintaro {

/// Which cells of a cover carry a picture, and which: the template "LevelRes/Extend_Config".
class Extend_Config : public Component {
public:
    static const Extend_Config& Inst();

    void Bind(Binder& bind) override;

    /// Empty for a cell that no entry lists. `colorIdx` is the colour less 1.
    Picture GetExtendDecorateSprite(Cell cell, int colorIdx) const;

private:
    struct ExtendDecorateSprite {
        void Bind(Binder& bind);

        /// Cells, as 10 * x + y.
        std::vector<int> posList;
        /// The group, from 1, that has a picture for each colour; -1 for `decorateSprite`.
        int colorGoupID = -1;
        Picture decorateSprite;
    };

    std::vector<ExtendDecorateSprite> m_kExtendSpritesList;
    std::vector<std::vector<Picture>> m_kExtendSpritesGroupList;
};

/// The cover of one cell of an extension area.
class ExtendBlock : public Component {
public:
    void Bind(Binder& bind) override;

    /// Joins it to the rest of its area's cover. The frames of later areas are drawn over those of earlier ones.
    void ChangeSprite(Cell cell, const ExtendAreaCfg& area, int areaIndex);
    /// Lifts off within `seconds`.
    void DestroySelf(float seconds);

private:
    PatchQuarters spriteRenderer;
    PatchQuarters frameRenderer;
    /// Towards the cells that touch it only at its top-left and its top-right corner.
    std::array<Ref<Sprite>, 2> connectors_;
    Ref<Object> frame_;
    Ref<Sprite> m_ColorPicture;
    std::array<Colour, kColourCount> imageColor;
    std::array<Colour, kColourCount> frameColor;
};

}  // namespace quintaro
