#pragma once

#include <array>
#include <vector>

#include "board/engine/clear_types.h"
#include "engine/audio/audio.h"
#include "engine/fwd.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The view of a colour bomb. Its clip "TC" starts the blast (event "YJ_tiao") and then removes it.
class ColorBombManager : public Component {
public:
    using Slices = std::array<M_ItemColor, 6>;

    void Bind(Binder& bind) override;

    void InitBomb(Cell origin, const Slices& colours);
    /// Darkens one slice; `isCharged` when it was the last.
    void CleanColor(int slice, bool isCharged);
    void BombStart();

private:
    void Burst();

    Ref<Skeleton> m_BombAnim;
    Ref<Object> m_Slices;
    std::vector<Ref<Sprite>> m_SliceImages;
    /// The picture of a slice by colour number; the first is that of a dark one.
    std::vector<Picture> m_SliceLooks;
    SoundHandle eventInst;
    Cell origin_;
};

}  // namespace quintaro
