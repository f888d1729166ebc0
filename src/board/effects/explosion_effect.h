#pragma once

#include <string_view>

#include "board/engine/clear_types.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The view of an explosion, a lightning, a skill shot or the overlay of a special piece. It turns
/// the events of its clips into board actions, and leaves when a clip that does not loop is over.
class MultyExPlosionEffect : public Component {
public:
    /// Plays the explosion skeleton's `clip` once on a pooled copy, turned by `degrees`.
    static Ref<MultyExPlosionEffect> Play(std::string_view clip, Vec3 position, float degrees = 0);

    void Awake() override;
    void OnEnable() override;

    void setAnimation(std::string_view clip, bool loop);
    /// A skill shot: the clip's event "tihuan" runs `onHit`.
    void setAnimation(std::string_view clip, Callback onHit);
    /// A lightning, or in the bonus phase a sparkle, that turns the piece on `target` into the
    /// special piece of the combination `code`.
    void setAnimation(ExplosionCode code, Cell target, bool isHarvest);

    Ref<Skeleton> m_animation;

private:
    void OnEvent(const std::string& event);
    void OnComplete(const TrackEntry& entry);

    Callback onHit_;
    /// What the event "launch" is still to do; a lightning strikes only once.
    Callback onLaunch_;
};

}  // namespace quintaro
