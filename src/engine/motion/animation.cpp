/*
 * Plays keyframe clips by writing sampled curve values into objects through a table of named
 * channels. Clip files are parsed once per run into a shared library, and components hold plain
 * pointers to the clips there. Starting a clip sets `playing_` and resets `time`; each `Animate`
 * then advances the time, decides whether the pass has ended, writes the pose and hands over to
 * the queue. Blending needs no stored start pose, as `Show` reads the present values back from the
 * objects.
 */
#include "engine/motion/animation.h"

#include <unordered_map>

#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/io/resources.h"

namespace quintaro {

REGISTER_COMPONENT(Animation);

namespace {

struct Channel {
    std::string_view name;
    float (*get)(const Object&);
    void (*set)(Object&, float);
};

using In = const Object&;
// "scale" reads x alone but writes both axes. "active" reads back as 0 or 1, so in a fade it
// switches once a single step's weight reaches 0.5.
constexpr Channel kChannels[] = {
    {"x", [](In o) { return o.anchoredPosition().x; },
     [](Object& o, float v) {
         o.SetAnchoredPosition({v, o.anchoredPosition().y});
     }},
    {"y", [](In o) { return o.anchoredPosition().y; },
     [](Object& o, float v) {
         o.SetAnchoredPosition({o.anchoredPosition().x, v});
     }},
    {"angle", [](In o) { return o.angle(); }, [](Object& o, float v) { o.SetAngle(v); }},
    {"scale", [](In o) { return o.scale().x; }, [](Object& o, float v) { o.SetScale(Vec2(v)); }},
    {"scaleX", [](In o) { return o.scale().x; }, [](Object& o, float v) { o.SetScale(Vec2(v, o.scale().y)); }},
    {"scaleY", [](In o) { return o.scale().y; }, [](Object& o, float v) { o.SetScale(Vec2(o.scale().x, v)); }},
    {"alpha", [](In o) { return o.alpha; }, [](Object& o, float v) { o.alpha = v; }},
    {"active", [](In o) { return o.activeSelf() ? 1.0f : 0.0f; }, [](Object& o, float v) { o.SetActive(v >= 0.5f); }},
};

// Without a slash `rfind` gives npos, and adding 1 wraps to 0, so the whole path is the name.
// "ui/panel/open" gives "open".
std::string_view NameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

struct KeyClip {
    struct Track {
        std::string path;
        const Channel* channel;
        Curve curve;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

namespace {

struct Library {
    // Pointers to the clips outlive later insertions, since a rehash of an unordered_map does not
    // move its elements.
    std::unordered_map<std::string, KeyClip> clips;
};

KeyClip ReadClip(const std::string& path) {
    const std::string file = path + ".anim.json";
    KeyClip clip{std::string(NameOf(path))};
    std::optional<float> length;
    for (const auto& [key, value] : FieldSource(Resources::ReadJson(file), file).Members()) {
        if (key == "length") {
            ReadField(value, length);
        } else if (key == "loop") {
            ReadField(value, clip.loop);
        } else {
            // The last dot parts object from channel: "arm/hand.x" moves x of the child
            // "arm/hand". A bare "x" has no dot, so npos + 1 wraps to 0 and the empty path means
            // the component's own object.
            const size_t dot = key.rfind('.');
            const Channel* channel = std::ranges::find(kChannels, key.substr(dot + 1), &Channel::name);
            if (channel == std::end(kChannels)) value.Reject("unknown channel");
            clip.tracks.push_back({dot == key.npos ? "" : key.substr(0, dot), channel});
            ReadField(value, clip.tracks.back().curve);
            clip.length = std::max(clip.length, clip.tracks.back().curve.length());
        }
    }
    // A written length wins wherever it stands in the file. With keys up to 0.8 and a length of 1,
    // the last pose is held for 0.2 seconds.
    clip.length = length.value_or(clip.length);
    return clip;
}

const KeyClip& LoadClip(const std::string& path) {
    auto& clips = PerRun<Library>().clips;
    const auto found = clips.find(path);
    return found != clips.end() ? found->second : clips.emplace(path, ReadClip(path)).first->second;
}

}  // namespace

void Animation::Bind(Binder& bind) {
    bind.Field("clips", paths_);
    bind.Field("autoPlay", autoPlay_);
    bind.Field("speed", speed);
}

void Animation::Prepare() {
    for (const std::string& path : paths_) LoadClip(path);
}

void Animation::OnEnable() {
    if (autoPlay_ && !paths_.empty()) Play();
}

void Animation::AddClip(const std::string& path) {
    // Loading comes first, so a path whose file cannot be read is not added to the list.
    LoadClip(path);
    AddUnique(paths_, path);
}

bool Animation::HasClip(std::string_view name) const {
    return std::ranges::find(paths_, name, NameOf) != paths_.end();
}

const KeyClip& Animation::ClipNamed(std::string_view name) const {
    // Where two paths end in the same name, the first one listed is taken. With no clips at all,
    // an empty name also ends in the failure below.
    const auto path = name.empty() ? paths_.begin() : std::ranges::find(paths_, name, NameOf);
    if (path == paths_.end()) Fail("{} has no clip \"{}\"", object()->path(), name);
    return LoadClip(*path);
}

float Animation::ClipLength(std::string_view name) const {
    return ClipNamed(name).length;
}

std::string_view Animation::DefaultClip() const {
    return paths_.empty() ? std::string_view() : NameOf(paths_.front());
}

void Animation::Play(std::string_view name) {
    CrossFade(name, 0);
}

void Animation::CrossFade(std::string_view name, float seconds) {
    // The lookup precedes every change, so an unknown name leaves the present clip and its queue
    // running.
    playing_ = &ClipNamed(name);
    queue_.clear();
    time = 0;
    fadeLeft_ = std::min(seconds, playing_->length);
    if (fadeLeft_ <= 0) Show(*playing_, 0, 1);
}

void Animation::PlayQueued(std::string_view name) {
    playing_ ? queue_.push_back(&ClipNamed(name)) : Play(name);
}

void Animation::Stop() {
    playing_ = nullptr;
    queue_.clear();
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && (name.empty() || playing_->name == name);
}

void Animation::Sample(std::string_view name, float at) {
    Show(ClipNamed(name), at, 1);
}

void Animation::Animate() {
    if (!playing_) return;
    const KeyClip& clip = *playing_;
    time += Time::Delta() * speed;
    const bool passEnded = time + Time::kTolerance >= clip.length;
    // A loop gives way at the end of its present pass once something is queued.
    const bool ends = passEnded && (!clip.loop || !queue_.empty());
    if (passEnded)
        time = ends || clip.length <= 0 ? clip.length : std::fmod(std::max(time - clip.length, 0.0f), clip.length);
    // Weights grow as the fade runs out: with three steps left they are 1/3, 1/2 and 1, which
    // makes an even blend towards a still pose. The last frame of a clip takes full weight, so its
    // end pose is exact.
    const float weight = ends || fadeLeft_ <= Time::kStep ? 1 : Time::kStep / fadeLeft_;
    fadeLeft_ -= Time::kStep;
    Show(clip, time, weight);
    if (!ends) return;

    // The successor is in place before the signal, so a listener's own `Play` or `Stop` is not
    // overwritten. A loop that yields to a queued clip raises the signal too.
    playing_ = queue_.empty() ? nullptr : queue_.front();
    if (playing_) {
        queue_.erase(queue_.begin());
        time = 0;
    }
    onFinished(clip.name);
}

void Animation::Show(const KeyClip& clip, float at, float weight) {
    for (const auto& [path, channel, curve] : clip.tracks) {
        Object& target = path.empty() ? *host() : *host()->Child(path);
        channel->set(target, Lerp(channel->get(target), curve.Evaluate(at), weight));
    }
}

}  // namespace quintaro
