#pragma once

#include <string_view>

#include "board/engine/clear_types.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The view of a five-match piece, on its child "Item". Its explosion clip starts the colour clear
/// (event "yuanjian_tiao") and destroys the piece when it is over.
class MultyExPlosionEffect_5 : public Component {
public:
    void Awake() override;

    void setAnimation(std::string_view clip, bool loop, Cell cell, M_ItemColor colour, ExplosionCode code);
    /// Plays the hint clip; false while the piece is busy with anything but its rest loop.
    bool Hint();

    Ref<Skeleton> m_animation;

private:
    Cell m_pos;
    M_ItemColor color = M_ItemColor::Color_Multy;
    ExplosionCode marchIndex = ExplosionCode::FiveNormal;
};

/// The view of a square-match piece, which holds still until it flies.
class Item_SquareMarchManager : public Component {
public:
    void Start() override;
};

}  // namespace quintaro
