#pragma once

#include <array>
#include <vector>

#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

class Jam;

/// The jam of one cell, drawn as a piece of a connected spread.
class JamManager : public Component {
public:
    void Bind(Binder& bind) override;

    void Init(Cell cell, M_SquareState code);
    /// Joins the shape to the neighbours that hold the same jam.
    void ChangeJamStatus(const Jam& jam);
    /// Grows new jam out of the side or corner on which it is joined.
    void ChangeJamAnimation(const Jam& jam);

private:
    bool TouchesNewJam(const Jam& jam) const;

    /// By `Index`.
    std::array<Picture, 16> JamArray;
    std::vector<Picture> JamddArray;
    /// By code, plain jam first.
    std::vector<Colour> colours_;
    Ref<Sprite> JamMain;
    Ref<Sprite> JamDD;
    /// The inner corners, in the order of `kCorners`.
    std::array<Ref<Sprite>, 4> JamTurningObject;
    Curve Curve_JamScale;
    Curve Curve_JamCornerScale;

    Cell cell_;
    M_SquareState code_ = M_SquareState::Jam;
    /// The joined sides: below 1, right 2, above 4, left 8.
    int Index = 0;
};

}  // namespace quintaro
