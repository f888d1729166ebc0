#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// An animated star or word of praise, on an object with a `Skeleton`. It removes its object when its clip ends, except
/// that a victory star goes on looping and a map star gives way to its child "StarImg".
class EvaluateAnim : public Component {
public:
    void Awake() override;

    void setShiningStar();
    void setVictoryStar();
    void setEvaluate(int rank);
    void startAnimaiton(const std::string& name);

private:
    void state_End(const TrackEntry& entry);

    Ref<Skeleton> m_aniamtion;
};

}  // namespace quintaro
