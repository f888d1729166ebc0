#pragma once

#include <string_view>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/ui/pointer.h"

namespace quintaro {

/// One segment of a gum chain: the roll at its head, a straight or turning stretch, or the end of its tail.
class TataGum : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    /// Offers itself to the armed booster.
    void OnPointerUp(const PointerEvent& event) override;

    /// The chain comes into the cell along `heading` and leaves it towards `next`. A head has no heading, and a tail
    /// no next direction.
    void InitTataGum(Cell cell, Forward heading, Forward next);
    Cell cell() const { return m_pos; }
    bool isHead() const { return heading_ == Forward::Default; }

    /// Shows, on the head or the tail, that the chain is about to lose a segment.
    void SetActiveGum();
    /// Reacts as the chain's tail is eaten, which takes `seconds`; with `isNowLast` it becomes the tail after that.
    void Tug(bool isNowLast, float seconds);
    /// Leaves the board, a head for its goal if there is one. Returns the seconds that the cut takes.
    float BeEaten();

private:
    bool isCorner() const { return !isHead() && dir != Forward::Default && dir != heading_; }
    void Draw();
    Ref<TrackEntry> PlayHead(std::string_view clip, std::string_view idle = {});
    Routine CollectGum(int slot);

    Ref<Skeleton> gumAnim;
    /// Drawn running to the right, a corner then turning down; `strip_` turns it.
    Ref<Sprite> gumImage;
    Ref<Animation> gumImage_Anim;
    Ref<Object> strip_;
    std::vector<Picture> bodies_;
    Picture corner_;
    Picture tail_;
    Picture neck_;

    Cell m_pos;
    Forward heading_ = Forward::Default;
    Forward dir = Forward::Default;
    /// Ends the names of the head's clips: 1 for a chain that runs sideways, 2 for one that runs up or down.
    int gumAnim_ID = 1;
};

}  // namespace quintaro
