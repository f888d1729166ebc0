#pragma once

#include <string_view>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

enum class M_ItemColor;

/// The view of a five-match piece, on its child "Item". Its explosion clip starts the colour clear
/// (event "yuanjian_tiao") and destroys the piece when it is over.
class MultyExPlosionEffect_5 : public Component {
public:
    void Awake() override;

    void setAnimation(std::string_view clip, bool loop, Cell cell, M_ItemColor colour, int marchIndex);
    /// Plays the hint clip; false while the piece is busy with anything but its rest loop.
    bool Hint();

    Ref<Skeleton> m_animation;
};

}  // namespace quintaro
