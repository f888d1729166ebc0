#pragma once

#include "core/levels/level_records.h"
#include "engine/scene/component.h"

namespace quintaro {

/// One cell of a conveyor: a straight or a turning belt with its arrows, and a gate where the line begins or ends.
class PassLine : public Component {
public:
    void Bind(Binder& bind) override;

    void InitPassLine(const PassLineCfg& belt);
    /// Runs the arrows on by one cell.
    void MoveLineAni(float seconds);

private:
    void ShowGate(Forward side);

    /// Both are drawn running upwards, the turning one then to the right.
    Ref<Object> _normalGo;
    Ref<Object> _pivotGo;
    Ref<Object> _normal_dirRect;
    Ref<Object> _pivot_dirParRect;
    Ref<Object> _enterParGo;
    Ref<Sprite> _effectDoor;
    /// The lights that only an entry's gate has.
    Ref<Object> _noNullDirs;
    PassLineType _passLineType = PassLineType::Null;
};

}  // namespace quintaro
