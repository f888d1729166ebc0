#pragma once

#include <string_view>

#include "core/levels/level_records.h"
#include "engine/ui/pointer.h"

namespace quintaro {

/// One jump collector: what it has collected, its look, and the flights into it and of it.
class JumpTL : public PointerHandler {
public:
    void Bind(Binder& bind) override;
    void OnPointerDown(const PointerEvent& event) override;

    void Init(const JumpTLCfg& setting);
    Cell cell() const;
    int stillNeeded() const { return _collect_need - m_collect_value; }
    bool Wants(M_ItemColor colour) const { return stillNeeded() > 0 && Num(colour) == Num(_collect_type); }
    /// It is full, and has finished showing so.
    bool IsReady() const { return _full_ready; }

    /// Sends a spark from `origin`, in the world, that adds `count` when it arrives.
    void BeginCollect(int count, Vec3 origin);
    /// Plays being armed or disarmed; returns the seconds until the board may go on.
    float PlayArming(bool armed);
    /// Jumps in an arc to `target`, in the world.
    void BeginFlyToTarget(Vec3 target, Callback onLanded);
    /// Is empty again.
    void StartOver();

private:
    void Grow(int count);
    void BecomeReady();
    void UpdateAppearText();
    void PlayThenLoop(std::string_view clip, std::string_view idle);

    Ref<Skeleton> m_animation;
    Ref<Text> m_acc_text;
    /// Shines while it is armed.
    Ref<Object> _fx_cap_loop2;

    Collections _collect_type = Collections::Item_R;
    int _collect_need = 10;
    int m_collect_value = 0;
    bool _full_ready = false;
};

}  // namespace quintaro
