#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

struct KeyClip;

/// Plays keyframe clips (".anim.json") on its object and the objects below it, one at a time. A clip is named by the
/// last part of its resource path. Fields: "clips" (paths; the first is the default), "autoPlay", "speed".
class Animation final : public Component {
public:
    void Bind(Binder& bind) override;
    void Prepare() override;
    void OnEnable() override;
    void Animate() override;

    /// Registers the clip at a resource path; adding one twice does no harm.
    void AddClip(const std::string& path);
    bool HasClip(std::string_view name) const;
    float ClipLength(std::string_view name) const;
    std::string_view DefaultClip() const;

    /// Starts a clip, or the default one, from its beginning and shows its first pose. Throws on an unknown name.
    void Play(std::string_view name = {});
    /// Like `Play`, blending over from the present pose.
    void CrossFade(std::string_view name, float seconds = 0.3f);
    void PlayQueued(std::string_view name);
    void Stop();
    /// Whether that clip, or any, is playing.
    bool IsPlaying(std::string_view name = {}) const;
    /// Shows a clip's pose at a time without playing it.
    void Sample(std::string_view name, float time);

    float speed = 1;
    /// Seconds into the playing clip.
    float time = 0;
    /// Raised with the clip's name when one that does not loop has ended.
    Signal<const std::string&> onFinished;

private:
    const KeyClip& ClipNamed(std::string_view name) const;
    void Show(const KeyClip& clip, float at, float weight);

    std::vector<std::string> paths_;
    bool autoPlay_ = false;
    const KeyClip* playing_ = nullptr;
    std::vector<const KeyClip*> queue_;
    float fadeLeft_ = 0;
};

}  // namespace quintaro
