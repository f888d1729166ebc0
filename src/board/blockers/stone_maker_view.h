#pragma once

#include "core/effects/pool_type.h"
#include "core/levels/board_shape.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The look of one stone maker.
class StoneMakerManager : public Component {
public:
    void Bind(Binder& bind) override;

    /// Stands on `cell`, which may lie off the board, facing its line.
    void initMaker(Cell cell, Forward forward);
    /// A stone comes out, with a spray that lasts until `EndEffect`.
    void DoMake();
    void EndEffect();
    void Vanish();

private:
    Ref<Skeleton> _makerAnim;
    PoolType m_EffectType = PoolType::fx_qiakeli_shang;
    Ref<Object> m_EffectTran;
};

}  // namespace quintaro
