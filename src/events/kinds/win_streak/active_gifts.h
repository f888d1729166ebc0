#pragma once

#include <vector>

#include "core/events/activity_types.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One gift of the win streak on the board at the start of a level: it comes into view at its place for the number
/// of gifts shown, picks a plain piece of the board (or the moves counter), takes that piece's colour and flies onto
/// it, where the board puts the special piece in place.
class Gift_A : public Component {
public:
    void Bind(Binder& bind) override;

    /// Shows the gift as one of `count`; false, with the gift gone, when the board has no piece to carry it.
    bool InitGift(int count);
    void FlyToTarget();

    ActivityRewardType _type = ActivityRewardType::Step;

private:
    std::vector<Vec2> poses;
    std::vector<float> rotations;
    Ref<Image> Img_Gift;
    Curve Curve_Scale;
    std::vector<Picture> ColorSprites;
    Vec3 _finalPos{};
    Cell itemPos{};
    int _colorID = 0;
    bool isRow = false;
};

/// The board of gifts that a level opens with after wins in a row: it rises, hands its gifts out when its clip says
/// so, and leaves.
class ActiveGifts : public Component {
public:
    void Bind(Binder& bind) override;
    void InitGifts();

private:
    Ref<Skeleton> _Anim_giftBord;
    std::vector<Ref<Gift_A>> _gifts;
    std::vector<Ref<Gift_A>> _currentGifts;
};

}  // namespace quintaro
