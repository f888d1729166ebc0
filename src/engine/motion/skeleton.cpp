/*
 * Runs clips on tracks, each track holding one entry with a chain of queued ones behind it.
 * `Animate` moves the entries' times on and calls `CatchUp` when something may be due, which
 * raises events, completes the pass and swaps in the next entry. Listeners may play or clear clips
 * in the middle of this, so the code marks dropped entries as `replaced_`, checks that mark after
 * raising signals, and keeps entries alive through shared pointers.
 */
#include "engine/motion/skeleton.h"

#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/motion/skeleton_data.h"

namespace quintaro {

REGISTER_COMPONENT(Skeleton);
REGISTER_COMPONENT(BoneFollower);

namespace {

const SkeletonClip& ClipOf(const SkeletonData& data, std::string_view clip, const SkeletonAsset& asset) {
    const auto found = data.clips.find(clip);
    if (found == data.clips.end()) Fail("the skeleton {} has no clip \"{}\"", asset.path, clip);
    return found->second;
}

}  // namespace

void ReadField(const FieldSource& source, SkeletonAsset& field) {
    field.path = source.IsNull() ? "" : source.AsText();
    if (!field.path.empty()) source.ParseText([](const std::string& path) { SkeletonData::Load(path); });
}

const std::string& TrackEntry::name() const {
    return clip_->name;
}

float TrackEntry::length() const {
    return clip_->length;
}

void Skeleton::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Field("data", asset_);
    bind.Field("skin", skin_);
    bind.Field("clip", firstClip_);
    bind.Field("loop", firstLoops_);
    bind.Field("timeScale", timeScale);
}

void Skeleton::Prepare() {
    // The length is not used; the call is made because it throws on a missing clip.
    if (!firstClip_.empty()) ClipLength(firstClip_);
    if (!skin_.empty()) SetSkin(std::string(skin_));
}

void Skeleton::Awake() {
    // A clip started before waking takes precedence over the one from the fields.
    if (!Current() && HasClip(firstClip_)) Play(firstClip_, firstLoops_);
}

const SkeletonData& Skeleton::data() const {
    if (!data_) data_ = &SkeletonData::Load(asset_.path);
    return *data_;
}

void Skeleton::SetData(const SkeletonAsset& asset) {
    // Loading first means that a file that fails to load leaves the present skeleton as it was.
    data_ = &SkeletonData::Load(asset.path);
    asset_ = asset;
    for (EntryPtr& entry : tracks_) {
        // The slot is emptied but the list keeps its size, so an `Animate` loop that is under way
        // keeps valid indices. The mark stops a `CatchUp` still working on the entry.
        if (entry) std::exchange(entry, nullptr)->replaced_ = true;
    }
    skin_.clear();
    replacedPictures_.clear();
}

void Skeleton::CopyLooksFrom(const Graphic& original) {
    // The caller must pass another `Skeleton`, as the cast is not checked.
    const auto& other = static_cast<const Skeleton&>(original);
    replacedPictures_ = other.replacedPictures_;
    ClearTracks();
    for (const EntryPtr& entry : other.tracks_) {
        // Clips are found by name in this skeleton's own data. What is queued behind them is not
        // copied.
        if (entry) Play(entry->name(), entry->loop, entry->track)->time = entry->time;
    }
}

Skeleton::EntryPtr Skeleton::MakeEntry(std::string_view clip, bool loop, int track) const {
    if (track < 0) Fail("the skeleton {} has no track {}", asset_.path, track);
    auto entry = std::make_shared<TrackEntry>();
    // An unknown clip throws here, before the track is touched.
    entry->clip_ = &ClipOf(data(), clip, asset_);
    entry->loop = loop;
    entry->track = track;
    return entry;
}

void Skeleton::Replace(int track, EntryPtr entry) {
    if (track >= SizeOf(tracks_)) tracks_.resize(track + 1);
    // The new entry is in its slot before the old one's end is raised, so listeners already see it
    // as current and may replace it in turn. `old` keeps the former entry alive during the signal.
    const EntryPtr old = std::exchange(tracks_[track], std::move(entry));
    if (!old) return;
    old->replaced_ = true;
    RaiseEnd(*old);
}

Ref<TrackEntry> Skeleton::Play(std::string_view clip, bool loop, int track) {
    const EntryPtr entry = MakeEntry(clip, loop, track);
    Replace(track, entry);
    return entry.get();
}

Ref<TrackEntry> Skeleton::Queue(std::string_view clip, bool loop, int track, float delay) {
    TrackEntry* last = Current(track).get();
    if (!last) return Play(clip, loop, track);
    while (last->next_) last = last->next_.get();
    // The queue hangs on the current entry, so replacing that entry drops it. Behind a finished
    // clip it is picked up by a later `Animate`.
    last->next_ = MakeEntry(clip, loop, track);
    last->next_->delay_ = delay;
    return last->next_.get();
}

void Skeleton::ClearTrack(int track) {
    // Without this check `Replace` would grow the list for an unused track and index it with a
    // negative one.
    if (Current(track)) Replace(track, nullptr);
}

void Skeleton::ClearTracks() {
    for (int track = 0, count = SizeOf(tracks_); track < count; ++track) ClearTrack(track);
}

Ref<TrackEntry> Skeleton::Current(int track) const {
    return track >= 0 && track < SizeOf(tracks_) ? tracks_[track].get() : nullptr;
}

std::string_view Skeleton::ClipName(int track) const {
    const Ref<TrackEntry> entry = Current(track);
    return entry ? std::string_view(entry->name()) : std::string_view();
}

bool Skeleton::HasClip(std::string_view clip) const {
    return !asset_.path.empty() && data().clips.contains(clip);
}

float Skeleton::ClipLength(std::string_view clip) const {
    return ClipOf(data(), clip, asset_).length;
}

float Skeleton::EventTime(std::string_view clip, std::string_view event) const {
    for (const ClipEvent& candidate : ClipOf(data(), clip, asset_).events) {
        if (candidate.name == event) return candidate.time;
    }
    Fail("the clip \"{}\" of {} has no event \"{}\"", clip, asset_.path, event);
}

bool Skeleton::HasSkin(std::string_view skin) const {
    return data().skins.contains(skin);
}

void Skeleton::SetSkin(std::string_view skin) {
    if (!HasSkin(skin)) Fail("the skeleton {} has no skin \"{}\"", asset_.path, skin);
    skin_ = skin;
}

void Skeleton::Animate() {
    const float seconds = Time::Delta() * timeScale;
    // Indices are used because a listener may grow the list and move its storage. Tracks added
    // that way wait for the next call.
    for (size_t track = 0, count = tracks_.size(); track < count; ++track) {
        TrackEntry* entry = tracks_[track].get();
        // A finished entry with a successor goes on counting, as the successor's delay is measured
        // by `played_`.
        if (!entry || (entry->finished_ && !entry->next_)) continue;
        const float step = seconds * entry->timeScale;
        if (step <= 0) continue;
        entry->time += step;
        entry->played_ += step;
        const auto& events = entry->clip_->events;
        // Nothing is due before the next event or, with none left, the end, so most frames can
        // skip `CatchUp`.
        const float nextStop = entry->nextEvent_ < events.size() ? events[entry->nextEvent_].time : entry->length();
        // The copy of the pointer keeps the entry alive while a listener replaces it.
        if (entry->next_ || entry->time + Time::kTolerance >= nextStop) CatchUp(EntryPtr(tracks_[track]));
    }
}

void Skeleton::CatchUp(const EntryPtr& entry) {
    const float length = entry->length();
    bool passEnded = entry->finished_;
    if (entry->finished_) {
        // The time is put back to the end to hold the last pose, while `played_` runs on.
        entry->time = length;
    } else {
        RaiseEventsUpTo(*entry, entry->time);
        passEnded = !entry->replaced_ && entry->time + Time::kTolerance >= length;
        if (passEnded) CompletePass(*entry);
    }
    if (entry->replaced_) return;

    // This is read after the signals, so a clip queued by an `onComplete` listener can follow at
    // once.
    const EntryPtr next = entry->next_;
    // Behind a one-second loop, a delay of 2.5 cuts in midway through the third pass; without a
    // delay the clip starts when the present pass ends.
    if (next && (next->delay_ > 0 ? entry->played_ + Time::kTolerance >= next->delay_ : passEnded)) {
        Replace(entry->track, next);
    } else if (!next && entry->finished_) {
        RaiseEnd(*entry);
    }
}

void Skeleton::CompletePass(TrackEntry& entry) {
    const float length = entry.length();
    entry.finished_ = !entry.loop;
    // With a length of 1, a time of 1.25 wraps to 0.25. A step across several passes still
    // completes just one: 2.5 wraps to 0.5. The lower bound of 0 covers a pass ended early by the
    // tolerance.
    entry.time = entry.loop && length > 0 ? std::fmod(std::max(entry.time - length, 0.0f), length) : length;
    if (entry.loop) entry.nextEvent_ = 0;
    entry.onComplete(entry);
    onComplete(entry);
}

void Skeleton::RaiseEventsUpTo(TrackEntry& entry, float time) {
    const auto& events = entry.clip_->events;
    while (!entry.replaced_ && entry.nextEvent_ < events.size() &&
           events[entry.nextEvent_].time <= time + Time::kTolerance) {
        // The index moves on before the signals, so the same event is not raised again from within
        // a listener.
        const std::string& name = events[entry.nextEvent_++].name;
        entry.onEvent(entry, name);
        onEvent(entry, name);
    }
}

void Skeleton::RaiseEnd(TrackEntry& entry) {
    // A clip that finished has already raised its end, so replacing it later stays silent.
    if (std::exchange(entry.ended_, true)) return;
    entry.onEnd(entry);
    onEnd(entry);
}

void BoneFollower::Bind(Binder& bind) {
    bind.Field("skeleton", skeleton);
    bind.Field("bone", bone);
}

void BoneFollower::LateUpdate() {
    // Without a skeleton or a bone name the object stays where it is. The bone's z is dropped.
    if (skeleton && !bone.empty()) object()->SetPosition(Vec2(skeleton->BonePosition(bone)));
}

}  // namespace quintaro
