#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphic.h"

namespace quintaro {

struct SkeletonClip;
struct SkeletonData;

/// The resource path of a skeleton file, without ".skel.json". Reading it as a field checks the file.
struct SkeletonAsset {
    std::string path;
};

void ReadField(const FieldSource& source, SkeletonAsset& field);

/// The signals of a clip, raised first on its entry and then on its skeleton.
struct ClipSignals {
    /// A named event of the clip was passed.
    Signal<const TrackEntry&, const std::string&> onEvent;
    /// The end of each pass, also of a loop. A clip that was replaced raises nothing more.
    Signal<const TrackEntry&> onComplete;
    /// Once per entry: replaced, cleared, or finished without looping and with nothing queued.
    Signal<const TrackEntry&> onEnd;
};

/// One playing of a clip on a track.
class TrackEntry final : public Entity, public ClipSignals {
public:
    const std::string& name() const;
    float length() const;
    bool finished() const { return finished_; }

    int track = 0;
    bool loop = false;
    /// Seconds into the present pass.
    float time = 0;
    float timeScale = 1;

private:
    friend class Skeleton;

    const SkeletonClip* clip_ = nullptr;
    std::shared_ptr<TrackEntry> next_;
    size_t nextEvent_ = 0;
    float delay_ = 0;
    float played_ = 0;
    bool finished_ = false;
    bool ended_ = false;
    bool replaced_ = false;
};

/// Pictures on bones, moved by keyed clips; higher tracks override lower ones. It advances only while active, with or
/// without a window. A missing clip, skin or bone throws.
/// Fields: "data", "skin", "clip" and "loop" (played on waking), "timeScale".
class Skeleton final : public Graphic, public ClipSignals {
public:
    void Bind(Binder& bind) override;
    void Prepare() override;
    void Awake() override;
    void Animate() override;
    void Draw(DrawList& list) const override;
    void CopyLooksFrom(const Graphic& original) override;

    /// Replaces the track's clip and whatever was queued behind it.
    Ref<TrackEntry> Play(std::string_view clip, bool loop = false, int track = 0);
    /// Plays when the track's last clip finishes its pass; with a delay above 0, that long after that clip began.
    Ref<TrackEntry> Queue(std::string_view clip, bool loop = false, int track = 0, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();

    /// Absent on an empty track. A finished clip stays current and holds its pose.
    Ref<TrackEntry> Current(int track = 0) const;
    /// Empty on an empty track.
    std::string_view ClipName(int track = 0) const;

    bool HasClip(std::string_view clip) const;
    float ClipLength(std::string_view clip) const;
    float EventTime(std::string_view clip, std::string_view event) const;

    bool HasSkin(std::string_view skin) const;
    void SetSkin(std::string_view skin);
    const std::string& skin() const { return skin_; }
    /// Swaps the whole skeleton; tracks, skin and replaced pictures are dropped without signals, listeners stay.
    void SetData(const SkeletonAsset& asset);
    const SkeletonAsset& asset() const { return asset_; }

    /// Where a bone is now, in the world.
    Vec3 BonePosition(std::string_view bone) const;
    /// Shows `picture` on the bone whatever the skin and the clips say.
    void SetBonePicture(std::string_view bone, Picture picture);

    float timeScale = 1;

private:
    struct BonePose;
    using EntryPtr = std::shared_ptr<TrackEntry>;

    const SkeletonData& data() const;
    EntryPtr MakeEntry(std::string_view clip, bool loop, int track) const;
    void Replace(int track, EntryPtr entry);
    /// Raises what the entry's time has passed, and goes on to the queued clip when that is due.
    void CatchUp(const EntryPtr& entry);
    void CompletePass(TrackEntry& entry);
    void RaiseEventsUpTo(TrackEntry& entry, float time);
    void RaiseEnd(TrackEntry& entry);
    std::vector<BonePose> Pose() const;
    int BoneNamed(std::string_view bone) const;

    SkeletonAsset asset_;
    std::string skin_;
    std::string firstClip_;
    bool firstLoops_ = true;
    mutable const SkeletonData* data_ = nullptr;
    std::vector<EntryPtr> tracks_;
    std::vector<std::pair<int, Picture>> replacedPictures_;
};

/// Keeps its object on a bone. Fields: "skeleton", "bone".
class BoneFollower final : public Component {
public:
    void Bind(Binder& bind) override;
    void LateUpdate() override;

    Ref<Skeleton> skeleton;
    std::string bone;
};

}  // namespace quintaro
