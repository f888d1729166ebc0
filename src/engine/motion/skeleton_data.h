#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/render/picture.h"

namespace quintaro {

struct SkeletonBone {
    std::string name;
    /// -1 for the root.
    int parent = -1;
    Vec2 position;
    float angle = 0;
    Vec2 scale{1, 1};
    Picture picture;
    float alpha = 1;
    Colour colour = kWhite;
    bool additive = false;
};

enum class BoneChannel { x, y, angle, scale, scaleX, scaleY, alpha, bright };
inline constexpr int kBoneChannelCount = 8;

/// One number of one bone over a clip.
struct BoneCurve {
    int bone;
    BoneChannel channel;
    Curve curve;
    /// The curve's time is (clip time - start) / span.
    float start = 0;
    float span = 1;
    /// When it applies: shared motions on one channel hand over to each other.
    float from = std::numeric_limits<float>::lowest();
    float until = std::numeric_limits<float>::max();
};

struct PictureKey {
    int bone;
    float time;
    /// Nothing for the bone's own picture.
    std::optional<Picture> picture;
};

struct ClipEvent {
    float time;
    std::string name;
};

struct SkeletonClip {
    std::string name;
    float length = 0;
    std::vector<ClipEvent> events;
    std::vector<BoneCurve> curves;
    std::vector<PictureKey> pictures;
    std::vector<std::pair<int, Colour>> colours;
};

/// A skeleton file, with everything that it extends worked in. docs/assets.md describes the format.
struct SkeletonData {
    /// Read once and kept; throws an error that names the file and the place.
    static const SkeletonData& Load(const std::string& path);

    /// -1 when there is none.
    int BoneIndex(std::string_view name) const;

    std::vector<SkeletonBone> bones;
    /// The bones' indices, parents first.
    std::vector<int> poseOrder;
    std::map<std::string, std::vector<std::pair<int, Picture>>, std::less<>> skins;
    std::map<std::string, SkeletonClip, std::less<>> clips;
};

}  // namespace quintaro
