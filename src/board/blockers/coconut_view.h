#pragma once

#include <array>
#include <span>
#include <vector>

#include "board/blockers/patch_outline.h"

namespace quintaro {

/// One cell of a coconut field: its share of the field's slab, and a flower with one petal for each strike it takes.
class SingleCocoManager : public Component {
public:
    /// Absent where the board holds no field cell.
    static Ref<SingleCocoManager> At(Cell cell);

    void Bind(Binder& bind) override;

    /// Joins the slab to the other cells of the field.
    void ImageSetting(std::span<const Cell> field, Cell cell);
    /// The flower stays folded until `Unfold`.
    void InitFlower(int count);
    void Unfold(float delay);

    /// True when the flower is bare.
    bool DisappearOnePetal();
    /// Reacts to a strike elsewhere on the field.
    void Shiver();
    /// Crumbles away and is destroyed.
    void Vanish();

    int petalsLeft() const { return petalCount; }

private:
    void PlayThenSway(const char* clip);

    PatchQuarters objImg;
    /// In the order of `kCorners`.
    std::array<Ref<Object>, 4> links;
    /// The seams towards the cell above and the cell on the right, and the mark where they meet.
    std::array<Ref<Object>, 2> lines;
    Ref<Object> cross;
    Ref<Animation> yellowFlowerAnim;
    std::vector<Ref<Object>> petals;
    int petalCount = 0;
};

}  // namespace quintaro
