#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The cloud over the chapter that is still to come. It lies in the map's content, and sinks into view as the end
/// nears.
class Map_LockCloud : public Component {
public:
    /// Placed this far beyond the end of the scroll, it comes to rest in the sky.
    static constexpr float kRestingLead = 190;

    void Bind(Binder& bind) override;
    void Start() override;
    void LateUpdate() override;

    /// Fades the text, and destroys the cloud.
    void CloudOut();

private:
    Ref<Text> Text_Describe;
    Vec3 _startPos;
};

}  // namespace quintaro
