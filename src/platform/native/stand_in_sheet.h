#pragma once

#include <functional>
#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A sheet of the simulated store or video player. It takes all input and outlives scene switches, as a phone's
/// own screens would, until it has given its one answer. It is opaque from its first frame to its last: it comes up
/// from below the view and goes back there, and only the dimmed backdrop around it fades.
class StandInSheet : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Update() override;

    void ShowPrice(const std::string& price);

    /// True for bought or watched to the end.
    std::function<void(bool accepted)> decided;

private:
    void Accept() { Close(true); }
    void Refuse() { Close(false); }
    void Close(bool accepted);
    /// Where the sheet stands and how dim the backdrop is, from 0 (away) to 1 (shown).
    void Place(float shown);

    Ref<Object> panel_;
    Ref<Object> curtain_;
    Ref<Text> price_;
    /// A sheet with a bar is a video, which accepts by itself when it has played.
    Ref<Image> progress_;
    float videoSeconds_ = 3;

    /// Counted here and not by tweens, which a scene switch would kill.
    float age_ = 0;
    std::optional<float> closedAt_;
};

}  // namespace quintaro
