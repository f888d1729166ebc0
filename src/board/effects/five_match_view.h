#pragma once

#include <string_view>

#include "board/engine/clear_types.h"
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
};

}  // namespace quintaro
