#pragma once

#include "core/tasks/fly_process.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The flights that replay a won level's progress on the map: one item a queued entry flies from the bottom of the
/// screen to the button it counts for, shows "+" and its count there, and lets the button move on. The arrival chain
/// goes on when the last has finished.
class AddFlyCanvas : public Component {
public:
    /// Opens the canvas when flights are queued, and answers whether it did.
    static bool OpenIfQueued(float delay);

    void Bind(Binder& bind) override;
    void AddFlyCanvasShow(float delayTime);

private:
    Routine Show(float delayTime);

    Ref<Object> _flyStartParentTran;
    Template _flyItemPrefab, _flyItemPrefabSpecial;
};

/// One flying item of the canvas.
class AddFlyItem : public Component {
public:
    void Bind(Binder& bind) override;
    void InitData(const AddFlyProcessData& data, Vec3 flyEndPos, Vec3 textPos, float flyTime, float changeTime);

private:
    Routine Fly(AddFlyProcessData data, Vec3 flyEndPos, Vec3 textPos, float flyTime, float changeTime);

    Ref<Object> _flyGo, _effectGo, _addCountGo;
    Ref<Text> _addCountText;
};

}  // namespace quintaro
