#pragma once

#include "core/effects/pool_type.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A group of decorations that crosses the view by itself and is pushed along by scrolling.
class Map_Mid_Items : public Component {
public:
    void Bind(Binder& bind) override;

    /// +1 enters from the right, -1 from the left.
    virtual void InitMapItems(int direction) { _direction = direction; }
    virtual void SpeedUp() {}
    /// The map was scrolled by `distance` in this frame.
    virtual void AddSpeed(float /*distance*/) {}
    int Direction() const { return _direction; }

protected:
    /// How far beyond the screen's edge a crossing starts and ends.
    static constexpr float offsetX = 1000;

    /// Spawns pooled members around the group, which follow it.
    void SpawnMembers(PoolType kind, int count, bool followRotation);
    /// Returns the members and the group to the pool.
    void Disband();

    /// Seconds for one crossing.
    float origTime = 30;
    float speedPower = 3;
    /// How much a scroll pushes, for how long, and with what ease.
    float _distanceScale = 1;
    float _duration = 1;
    Curve pushCurve_{Ease::OutCubic};
    std::vector<Ref<Object>> members_;

private:
    int _direction = 1;
};

/// A slowly turning wheel of clouds, of which only the top is seen.
class map1_cloud final : public Map_Mid_Items {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void InitMapItems(int direction) override;
    void AddSpeed(float distance) override;

private:
    Ref<Object> _cloudTrans;
};

/// A school of fish.
class map2_fish final : public Map_Mid_Items {
public:
    void InitMapItems(int direction) override;
    void SpeedUp() override;

private:
    Vec2 posEnd;
};

/// A drift of sparkling dust.
class map3_dust final : public Map_Mid_Items {
public:
    void InitMapItems(int direction) override;
    void AddSpeed(float distance) override;
};

}  // namespace quintaro
