// The pose of a skeleton. It is worked out only when it is drawn or asked for.
#include "engine/motion/skeleton.h"
#include "engine/motion/skeleton_data.h"
#include "engine/render/draw_list.h"

namespace quintaro {

// The working state of one bone. Pose sets picture and colour and collects channel values through
// Key; Place then turns those values into transform, alpha and brightness.
struct Skeleton::BonePose {
    /// What the tracks make of each channel, where they key it.
    std::array<std::optional<float>, kBoneChannelCount> channels;
    /// For each channel, the track that keyed it last.
    std::array<int, kBoneChannelCount> tracks;
    Picture picture;
    Colour colour;
    Affine transform;
    float alpha;
    float brightness;

    float ValueOr(BoneChannel channel, float rest) const { return channels[static_cast<int>(channel)].value_or(rest); }

    /// A higher track replaces a lower one; the curves of one clip combine.
    void Key(BoneChannel channel, float value, int track) {
        auto& held = channels[static_cast<int>(channel)];
        // Relies on the enum's order: x, y and angle come first and add up, as does bright; the
        // scales and alpha multiply. Two x curves of 3 and 2 on one track give 5, two scales of 2
        // and 0.5 give 1.
        const bool adds = channel <= BoneChannel::angle || channel == BoneChannel::bright;
        // A value from another track is dropped before the new one goes in, so tracks never mix.
        if (std::exchange(tracks[static_cast<int>(channel)], track) != track) held.reset();
        held = !held ? value : adds ? *held + value : *held * value;
    }

    // The parent must be placed already, as its finished values are used here. Position and angle
    // channels are offsets from the bone's rest and scales multiply it, but a keyed alpha replaces
    // the bone's own.
    void Place(const SkeletonBone& bone, const BonePose* parent) {
        using enum BoneChannel;
        const Vec2 offset(ValueOr(x, 0), ValueOr(y, 0));
        const Vec2 stretch = Vec2(ValueOr(scaleX, 1), ValueOr(scaleY, 1)) * ValueOr(scale, 1);
        transform = Affine::Of(bone.position + offset, bone.angle + ValueOr(angle, 0), bone.scale * stretch);
        // The using enum above hides the member alpha, hence this->.
        this->alpha = ValueOr(BoneChannel::alpha, bone.alpha);
        brightness = ValueOr(bright, 0);
        if (!parent) return;
        transform = parent->transform * transform;
        this->alpha *= parent->alpha;
        brightness += parent->brightness;
    }
};

std::vector<Skeleton::BonePose> Skeleton::Pose() const {
    const SkeletonData& skeleton = data();
    std::vector<BonePose> pose(skeleton.bones.size());
    // Kept apart from the pose, because a picture key without a picture returns to these.
    std::vector<Picture> ownPictures;
    for (const SkeletonBone& bone : skeleton.bones) ownPictures.push_back(bone.picture);
    if (const auto skin = skeleton.skins.find(skin_); skin != skeleton.skins.end()) {
        for (const auto& [bone, picture] : skin->second) ownPictures[bone] = picture;
    }
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i].picture = ownPictures[i];
        pose[i].colour = skeleton.bones[i].colour;
    }

    for (const EntryPtr& entry : tracks_) {
        if (!entry) continue;
        const float time = entry->time;
        for (const BoneCurve& curve : entry->clip_->curves) {
            // The end is exclusive, so at the moment of a hand-over just one of the two motions
            // counts.
            if (time < curve.from || time >= curve.until) continue;
            pose[curve.bone].Key(curve.channel, curve.curve.Evaluate((time - curve.start) / curve.span), entry->track);
        }
        for (const PictureKey& key : entry->clip_->pictures) {
            // Keys are sorted by time for each bone, so the last one reached wins. Before the
            // first, the picture from lower tracks or the skin stays.
            if (key.time <= time) pose[key.bone].picture = key.picture.value_or(ownPictures[key.bone]);
        }
        for (const auto& [bone, tint] : entry->clip_->colours) pose[bone].colour = tint;
    }
    // Comes after the tracks, so a picture set by hand beats both skin and clips.
    for (const auto& [bone, picture] : replacedPictures_) pose[bone].picture = picture;

    for (const int index : skeleton.poseOrder) {
        const SkeletonBone& bone = skeleton.bones[index];
        pose[index].Place(bone, bone.parent < 0 ? nullptr : &pose[bone.parent]);
    }
    return pose;
}

void Skeleton::Draw(DrawList& list) const {
    if (asset_.path.empty()) return;
    const auto pose = Pose();
    // Bones are added in the order of the file, not in poseOrder. Alpha and brightness already
    // include the parents', but a bone's colour isn't passed on to its children.
    for (size_t i = 0; i < pose.size(); ++i) {
        const BonePose& bone = pose[i];
        const Paint paint = PaintOf(*this, colour * bone.colour * Colour(1, 1, 1, bone.alpha), bone.brightness,
                                    data().bones[i].additive);
        list.AddPicture(bone.picture, bone.transform, paint);
    }
}

int Skeleton::BoneNamed(std::string_view bone) const {
    const int index = data().BoneIndex(bone);
    if (index < 0) Fail("the skeleton {} has no bone \"{}\"", asset_.path, bone);
    return index;
}

Vec3 Skeleton::BonePosition(std::string_view bone) const {
    // Works out the whole pose for each call.
    return object()->LocalToWorld(Vec3(Pose()[BoneNamed(bone)].transform.origin, 0));
}

void Skeleton::SetBonePicture(std::string_view bone, Picture picture) {
    const int index = BoneNamed(bone);
    // Keeps at most one replacement for each bone.
    std::erase_if(replacedPictures_, [index](const auto& replaced) { return replaced.first == index; });
    replacedPictures_.emplace_back(index, picture);
}

}  // namespace quintaro
