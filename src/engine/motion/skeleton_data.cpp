/*
 * Reads a skeleton's JSON file into the plain tables that posing works from, and keeps the result
 * for the run. Load asks the per-run cache first; on a miss, a reader flattens the file onto its
 * chain of bases and then reads bones, skins and clips from that single Json. The bones come
 * first, because skins and clips name bones and are stored with their indices. Clips are flattened
 * once more, each onto the clips it extends, before their members are turned into curves, keys and
 * events.
 */
#include "engine/motion/skeleton_data.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "engine/scene/variables.h"

namespace quintaro {
namespace {

// Limits both chains of files and chains of clips, so a cycle ends in an error instead of endless
// recursion. Depth counts from 0, so a chain of sixteen extensions still passes.
constexpr int kDeepestExtension = 16;
constexpr std::string_view kMotionsFile = "Clips/motions.json";
/// Motions that overlap by less than this follow one another.
constexpr float kTouchingSeconds = 0.001f;

// References into an unordered_map survive later insertions, which lets Load hand them out while
// other skeletons are still being added.
struct Library {
    std::unordered_map<std::string, SkeletonData> skeletons;
};

// Bones match by name: a known one takes over the members given, a new one goes to the end.
// Nothing is removed or moved, so inherited bones keep their indices and the root stays at 0. With
// root and arm inherited, changes to arm and a new hand give root, arm, hand.
void MergeBones(Json& bones, const Json& changes) {
    for (const Json& bone : changes) {
        const auto same =
            std::find_if(bones.begin(), bones.end(), [&](const Json& old) { return old["name"] == bone.at("name"); });
        same == bones.end() ? bones.push_back(bone) : same->update(bone);
    }
}

/// The file with its bases worked in and its variables filled.
Json FlattenFile(const std::string& path, const Json& overrides, int depth) {
    if (depth > kDeepestExtension) Fail("{} extends itself", path);
    Json body = ExpandFamilies(Resources::ReadJson(path + ".skel.json"));
    // These variables also go to the base as its overrides, so a value set here reaches the whole
    // chain below.
    const Json variables = VariablesOf(body, overrides);
    // The loop below would reject "vars" as an unknown member.
    body.erase("vars");
    body = Substitute(body, variables);

    // The base is flattened first and this file's members are laid over it. A file without a base
    // starts from a lone root bone, so every skeleton has one at index 0.
    Json flat =
        body.contains("extends")
            ? FlattenFile(body["extends"], variables, depth + 1)
            : Json{{"bones", Json::array({{{"name", "root"}}})}, {"skins", Json::object()}, {"clips", Json::object()}};
    for (const auto& [key, value] : body.items()) {
        if (key == "bones") {
            MergeBones(flat[key], value);
        } else if (key == "skins") {
            // The merge is recursive, so a skin can change the picture of one bone and keep the
            // inherited others.
            flat[key].update(value, true);
        } else if (key == "clips") {
            // A clip that extends its own name builds on the inherited one.
            for (const auto& [name, clip] : value.items()) {
                // A clip that doesn't build on its own name replaces the inherited one completely,
                // so that one is emptied first.
                if (clip.value("extends", "") != name) flat[key][name] = Json::object();
                // The update overwrites "extends" with the clip's own name, so the inherited base
                // is saved and put back. If the inherited walk extends move and this walk extends
                // walk, the result extends move; otherwise FlattenClip would follow walk to itself
                // until the depth limit. Null stands for no base.
                const Json base = flat[key][name].value("extends", Json());
                flat[key][name].update(clip);
                if (clip.value("extends", "") == name) flat[key][name]["extends"] = base;
            }
        } else if (key != "extends" && key != "abstract") {
            Fail("{}.skel.json: unknown member \"{}\"", path, key);
        }
    }
    return flat;
}

// Lays a clip over its flattened base, member by member. Unlike with files, a clip's variables
// aren't handed down: the base is filled with its own first, and the combined result then with
// this clip's.
Json FlattenClip(const Json& clips, const std::string& name, int depth) {
    if (!clips.contains(name) || depth > kDeepestExtension) Fail("the clip \"{}\" cannot be extended", name);
    Json clip = clips[name];
    const Json base = clip.value("extends", Json()), variables = VariablesOf(clip, Json::object());
    // ReadClip takes any unknown key without a dot for a bone, so these two must not reach it.
    for (const char* key : {"extends", "vars"}) clip.erase(key);
    Json flat = base.is_null() ? Json::object() : FlattenClip(clips, base, depth + 1);
    flat.update(clip);
    return Substitute(flat, variables);
}

/// Reads "time:name" pairs; a lone name is at time 0.
std::vector<ClipEvent> ParseTimedNames(std::string_view text) {
    std::vector<ClipEvent> names;
    for (const std::string_view word : Split(text, ' ')) {
        const size_t colon = word.find(':');
        const auto time = colon == word.npos ? 0.0f : ParseFloat(word.substr(0, colon));
        if (!time) Fail("\"{}\" is not of the form time:name", word);
        // Without a colon, npos + 1 wraps to 0 and the whole word is the name. "0.5:step land"
        // gives step at 0.5 and land at 0.
        names.push_back({*time, std::string(word.substr(colon + 1))});
    }
    // ReadClip takes the last event for the latest, and Pose lets the last key reached win, so
    // both need this order. Names at equal times stay as written.
    std::ranges::stable_sort(names, {}, &ClipEvent::time);
    return names;
}

class SkeletonReader {
public:
    SkeletonData Read(const std::string& path) {
        const Json flat = FlattenFile(path, Json::object(), 0);
        const std::string file = path + ".skel.json";
        ReadBones(FieldSource(flat["bones"], file + ": bones"));
        for (const auto& [name, skin] : FieldSource(flat["skins"], file + ": skins").Members()) {
            auto& pictures = data_.skins[name];
            for (const auto& [bone, picture] : skin.Members()) {
                ReadField(picture, pictures.emplace_back(BoneNamed(bone, picture), Picture()).second);
            }
        }
        for (const auto& [name, clip] : flat["clips"].items()) {
            // Only the clip's own flag counts here. One inherited from an abstract base turns up
            // after flattening and is erased below, so a concrete clip on an abstract base is
            // still read.
            if (clip.value("abstract", false)) continue;
            Json members = FlattenClip(flat["clips"], name, 0);
            members.erase("abstract");
            data_.clips[name] = ReadClip(name, FieldSource(members, file + ": " + name));
        }
        // This empties the reader, so each one serves for a single Read.
        return std::move(data_);
    }

private:
    // Since an unknown name is rejected here, the indices stored in skins and clips are always
    // valid for the bone tables.
    int BoneNamed(std::string_view name, const FieldSource& place) const {
        const int index = data_.BoneIndex(name);
        if (index < 0) place.Reject(fmt::format("there is no bone \"{}\"", name));
        return index;
    }

    void ReadBones(const FieldSource& source) {
        const auto entries = source.Elements();
        std::vector<std::string> parents(entries.size(), "root");
        for (size_t i = 0; i < entries.size(); ++i) {
            SkeletonBone& bone = data_.bones.emplace_back();
            Binder bind;
            bind.Field("name", bone.name);
            bind.Field("parent", parents[i]);
            bind.Field("pos", bone.position);
            bind.Field("angle", bone.angle);
            bind.Field("scale", bone.scale);
            bind.Field("picture", bone.picture);
            bind.Field("alpha", bone.alpha);
            bind.Field("colour", bone.colour);
            bind.Field("additive", bone.additive);
            bind.Read(entries[i]);
        }
        // Parents are looked up once all bones are in, so a child may be listed before its parent.
        // Bone 0 is the root and keeps -1.
        for (size_t i = 1; i < entries.size(); ++i) data_.bones[i].parent = BoneNamed(parents[i], entries[i]);

        // Walks breadth first from the root, with the list growing while it is read, hence the
        // loop by index. If hand (1) hangs from arm (2) and arm from the root (0), the order is 0,
        // 2, 1.
        auto& order = data_.poseOrder = {0};
        for (size_t next = 0; next < order.size(); ++next) {
            for (int i = 0; i < SizeOf(data_.bones); ++i) {
                if (data_.bones[i].parent == order[next]) order.push_back(i);
            }
        }
        // Bones whose parents form a ring are never reached from the root, so the count falls
        // short.
        if (order.size() != entries.size()) source.Reject("a bone is its own ancestor");
    }

    SkeletonClip ReadClip(const std::string& name, const FieldSource& source) const {
        SkeletonClip clip{name};
        std::optional<float> length;
        // Motions wait until the other members are read, because one without an end runs to the
        // clip's length.
        std::vector<std::pair<int, FieldSource>> motions;
        for (const auto& [key, value] : source.Members()) {
            const size_t dot = key.rfind('.');
            // A null lets a clip drop a member that it inherits.
            if (value.IsNull()) continue;
            if (key == "length") {
                ReadField(value, length);
            } else if (key == "events") {
                clip.events = value.ParseText(ParseTimedNames);
            } else if (dot == key.npos) {
                motions.emplace_back(BoneNamed(key, value), value);
            } else {
                // Splitting at the last dot allows dots in bone names: "arm.left.x" is channel x
                // of arm.left.
                ReadChannel(clip, BoneNamed(key.substr(0, dot), value), key.substr(dot + 1), value);
            }
        }
        // Must come before the motions are added: their curves run from 0 to 1 over a span, not in
        // seconds.
        for (const BoneCurve& curve : clip.curves) clip.length = std::max(clip.length, curve.curve.length());
        for (const PictureKey& key : clip.pictures) clip.length = std::max(clip.length, key.time);
        for (const ClipEvent& event : clip.events) clip.length = std::max(clip.length, event.time);
        // The default end is worked out anew for each bone, so without a given length, a motion
        // that ends late also lengthens the default for the bones after it.
        for (const auto& [bone, value] : motions) ReadMotions(clip, bone, value, length.value_or(clip.length));
        clip.length = length.value_or(clip.length);
        // Only a given length can be too short; a derived one already covers the events.
        if (!clip.events.empty() && clip.events.back().time > clip.length)
            source.Reject("an event lies after the clip's end");
        return clip;
    }

    static void ReadChannel(SkeletonClip& clip, int bone, const std::string& channel, const FieldSource& value) {
        if (channel == "colour") {
            ReadField(value, clip.colours.emplace_back(bone, kWhite).second);
        } else if (channel == "picture") {
            value.ParseText([&](std::string_view text) {
                for (const auto& [time, name] : ParseTimedNames(text)) {
                    clip.pictures.push_back({bone, time, std::nullopt});
                    // "-" leaves the key empty, which means the bone's own picture, while "none"
                    // is a default Picture.
                    if (name != "-") clip.pictures.back().picture = name == "none" ? Picture() : Picture(name);
                }
            });
        } else {
            clip.curves.push_back(ReadCurve(bone, channel, value));
        }
    }

    static BoneCurve ReadCurve(int bone, const std::string& channel, const FieldSource& value) {
        const auto known = EnumFromName<BoneChannel>(channel);
        if (!known) value.Reject("unknown channel");
        BoneCurve curve{bone, *known};
        ReadField(value, curve.curve);
        return curve;
    }

    static void ReadMotions(SkeletonClip& clip, int bone, const FieldSource& value, float clipLength) {
        const Json& library = Resources::ReadJson(kMotionsFile);
        // Marks where this bone's motions begin, so that the hand-over below leaves the clip's
        // other curves alone.
        const size_t first = clip.curves.size();
        const std::string text = value.AsText();
        for (const std::string_view use : Split(text, ',')) {
            const auto words = Split(use, ' ');
            const auto motion = words.empty() ? library.end() : library.find(words[0]);
            if (motion == library.end()) value.Reject(fmt::format("\"{}\" is not in {}", use, kMotionsFile));
            const auto start = words.size() > 1 ? ParseFloat(words[1]) : 0.0f;
            // Each use reads "name start end", where start defaults to 0 and end to the clip's
            // length. If that length is still 0, a bare name gives the range 0 to 0 and is
            // rejected.
            const auto end = words.size() > 2 ? ParseFloat(words[2]) : clipLength;
            if (!start || !end || *end <= *start)
                value.Reject("a motion needs a start before its end, or the clip a length");
            clip.length = std::max(clip.length, *end);
            for (const auto& [channel, keys] : FieldSource(*motion, std::string(kMotionsFile)).Members()) {
                BoneCurve& curve = clip.curves.emplace_back(ReadCurve(bone, channel, keys));
                curve.start = *start;
                curve.span = *end - *start;
            }
        }
        // Taken only after the last curve is added, since growth of the vector would leave the
        // span dangling.
        const std::span added(clip.curves.begin() + first, clip.curves.end());
        for (BoneCurve& earlier : added) {
            for (BoneCurve& later : added) {
                if (earlier.channel != later.channel || later.start < earlier.start + earlier.span - kTouchingSeconds)
                    continue;
                // The minimum picks the nearest successor. Motions at 0–1, 1–2 and 3–4 on one
                // channel apply until 1, from 1 until 3, and from 3 on. Motions that truly overlap
                // keep their ranges and combine in the pose.
                earlier.until = std::min(earlier.until, later.start);
                later.from = later.start;
            }
        }
    }

    SkeletonData data_;
};

}  // namespace

const SkeletonData& SkeletonData::Load(const std::string& path) {
    auto& skeletons = PerRun<Library>().skeletons;
    if (const auto found = skeletons.find(path); found != skeletons.end()) return found->second;
    try {
        // The reading finishes before anything is inserted, so a file that fails leaves no entry
        // and is read again next time.
        return skeletons.emplace(path, SkeletonReader().Read(path)).first->second;
    } catch (const Json::exception& error) {
        Fail("{}.skel.json: {}", path, error.what());
    }
}

// Names are unique, because MergeBones folds repeated ones into a single bone.
int SkeletonData::BoneIndex(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &SkeletonBone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace quintaro
