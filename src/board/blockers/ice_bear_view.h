#pragma once

#include <string>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;

/// One bear and the ice around it. Each cell's ice is a piece of its own; a broken cell stays blocked, showing the
/// edges of the ice beside it, until the bear is free.
class IceBearManager : public Component {
public:
    struct Ice {
        Cell cell;
        /// None once it is broken.
        Ref<ItemManager> piece;
    };

    void Bind(Binder& bind) override;

    void InitIceBear(M_ItemType kind, std::vector<Ice> ices);
    bool IsIce(Cell cell) const;
    /// Breaks the ice on the cell; true when that has freed the bear.
    bool CleanIce(Cell cell);

private:
    void UpdateSprite();
    void AddRemnant(Picture picture, Cell cell, float degrees);
    void Free();

    Ref<Skeleton> bearAnimation;
    /// The parent of the remnants on broken cells.
    Ref<Object> sidesObj;
    /// As they lie along a cell's upper side and in its top-left corner.
    Picture edge_;
    Picture corner_;

    std::vector<Ice> currentIces;
    std::string animHead;
};

}  // namespace quintaro
