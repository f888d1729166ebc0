/*
 * Turns flattened template JSON into prototype objects, and copies prototypes or live objects into
 * the world. Template::Prototype builds a path's tree on first request and keeps it in the per-run
 * Library. Building goes in passes: BuildTree makes the objects and their empty components, then
 * BuildPrototype fills the components, then it prepares them. The Instantiate overloads all copy
 * first, place the copy if a position is given, and end in Wake.
 */
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/render/graphic.h"
#include "engine/scene/template_files.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace quintaro {
namespace {

struct Library {
    std::unordered_map<std::string, Ref<Object>> prototypes;
    std::set<std::string> referenced;
};

// In `corners`, x and y become anchorMin, z and w anchorMax. "fill-top" is {0, 1, 1, 1}, so it
// runs from (0, 1) to (1, 1): the full width along the top edge.
struct NamedAnchor {
    std::string_view name;
    Vec4 corners;
};

const NamedAnchor kAnchors[] = {
    {"centre", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},           {"fill-x", {0, 0.5, 1, 0.5}},  {"fill-y", {0.5, 0, 0.5, 1}},
    {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}},
};

// `value` is what stays if ReadField leaves something unset, which is why "scale" starts from
// Vec3(1) and not from zero.
template <class T>
T ValueOf(const FieldSource& source, T value = {}) {
    ReadField(source, value);
    return value;
}

void ReadAnchor(Object& object, const FieldSource& source) {
    Vec4 corners;
    if (source.IsText()) {
        const auto named = std::ranges::find(kAnchors, source.AsText(), &NamedAnchor::name);
        if (named == std::end(kAnchors)) source.Reject("unknown anchor");
        corners = named->corners;
    } else {
        ReadField(source, corners);
    }
    object.anchorMin = {corners.x, corners.y};
    object.anchorMax = {corners.z, corners.w};
}

void ReadPosition(Object& object, const FieldSource& source) {
    const auto position = ValueOf<Vec3>(source);
    object.SetAnchoredPosition(position);
    object.SetDepth(position.z);
}

using Source = const FieldSource&;
// Maps a JSON key to the code that applies it. Keys found here win over component types, so a
// component registered under one of these names could not be reached from a template.
const std::unordered_map<std::string_view, void (*)(Object&, Source)> kProperties = {
    {"name", [](Object& o, Source s) { ReadField(s, o.name); }},
    {"tag", [](Object& o, Source s) { ReadField(s, o.tag); }},
    {"active", [](Object& o, Source s) { o.SetActive(ValueOf<bool>(s)); }},
    {"pos", ReadPosition},
    {"scale", [](Object& o, Source s) { o.SetScale(ValueOf(s, Vec3(1))); }},
    {"angle", [](Object& o, Source s) { o.SetAngle(ValueOf<float>(s)); }},
    {"rotation", [](Object& o, Source s) { o.SetRotation(ValueOf<Vec3>(s)); }},
    {"size", [](Object& o, Source s) { ReadField(s, o.sizeDelta); }},
    {"pivot", [](Object& o, Source s) { ReadField(s, o.pivot); }},
    {"anchor", ReadAnchor},
    {"layer", [](Object& o, Source s) { ReadField(s, o.layer); }},
    {"order", [](Object& o, Source s) { o.SetOrder(ValueOf<int>(s)); }},
    {"orderOffset", [](Object& o, Source s) { ReadField(s, o.orderOffset); }},
    {"alpha", [](Object& o, Source s) { ReadField(s, o.alpha); }},
    {"catchesPointer", [](Object& o, Source s) { ReadField(s, o.catchesPointer); }},
};

/// Components are filled after the whole tree stands, so that their fields can name any object of it.
using UnfilledComponents = std::vector<std::pair<Component*, FieldSource>>;

void BuildTree(Object& object, const Json& json, const std::string& place, UnfilledComponents& unfilled) {
    for (const auto& [key, value] : FieldSource(json, place, &object).Members()) {
        if (key == "children") continue;
        if (const auto property = kProperties.find(key); property != kProperties.end()) {
            property->second(object, value);
            continue;
        }
        // The part from '#' on is dropped, so "Image#2" looks up "Image". JSON keys are unique
        // within an object, and the suffix lets one object carry several components of a type.
        const ComponentType* type = FindComponentType(std::string_view(key).substr(0, key.find('#')));
        if (!type) value.Reject("neither a property nor a registered component");
        unfilled.emplace_back(&World::Get().MakeComponent(object, *type), value);
    }
    if (!json.contains("children")) return;
    for (const Json& child : json["children"]) {
        // `place` grows into a trail such as "Board/Flag > Pole", with "?" for a child without a
        // name.
        BuildTree(World::Get().MakeObject(&object), child, place + " > " + child.value("name", "?"), unfilled);
    }
}

Ref<Object> BuildPrototype(const std::string& path) {
    const Json json = FlattenTemplate(path);
    Object& root = World::Get().MakePrototype();
    UnfilledComponents unfilled;
    BuildTree(root, json, path, unfilled);
    for (const auto& [component, source] : unfilled) {
        // Stays true when the template does not mention "enabled". Binding it here, next to the
        // component's own fields, lets every component accept the key without declaring it.
        bool enabled = true;
        Binder binder;
        component->BindAll(binder);
        binder.Field("enabled", enabled);
        binder.Read(source);
        component->SetEnabled(enabled);
    }
    // A separate loop, so that each Prepare finds the fields of all the tree's components already
    // read.
    for (const auto& [component, source] : unfilled) component->Prepare();
    return root;
}

// The name changes before Refresh, so code that runs as the copy wakes sees the final one.
Ref<Object> Wake(Object& copy) {
    copy.name += "(Clone)";
    World::Get().Refresh(copy);
    return copy;
}

bool IsLook(const Component& component) {
    return dynamic_cast<const Graphic*>(&component) || dynamic_cast<const Mask*>(&component);
}

}  // namespace

bool Template::Exists() const {
    return PerRun<Library>().prototypes.contains(path_) || FindTemplateSource(path_);
}

Ref<Object> Template::Prototype() const {
    auto& prototypes = PerRun<Library>().prototypes;
    if (const auto found = prototypes.find(path_); found != prototypes.end()) return found->second;
    // Stored only after the build succeeds: if it throws, nothing is kept and the next call tries
    // again.
    const Ref<Object> prototype = BuildPrototype(path_);
    return prototypes[path_] = prototype;
}

// Null gives an empty path, which is not recorded as referenced. Reading the field does not build
// the prototype.
void ReadField(const FieldSource& source, Template& field) {
    field = source.IsNull() ? "" : source.AsText();
    if (field) PerRun<Library>().referenced.insert(field.path());
}

std::vector<std::string> ReferencedTemplatePaths() {
    const auto& referenced = PerRun<Library>().referenced;
    return {referenced.begin(), referenced.end()};
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    return Wake(World::Get().Copy(*original, parent.get()));
}

Ref<Object> Instantiate(const Template& original, Ref<Object> parent) {
    return Instantiate(original.Prototype(), parent);
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 worldPosition, Ref<Object> parent) {
    Object& copy = World::Get().Copy(*original, parent.get());
    // The parent is already attached here, and the copy has not been woken.
    copy.SetPosition(worldPosition);
    return Wake(copy);
}

Ref<Object> Instantiate(const Template& original, Vec3 worldPosition, Ref<Object> parent) {
    return Instantiate(original.Prototype(), worldPosition, parent);
}

Ref<Object> InstantiateLooks(Ref<Object> original, Ref<Object> parent) {
    // Collected before copying, because `parent` may lie inside the original and the copy's
    // graphics would then be listed too. The loop below pairs graphics by index, so the copy must
    // list them in the original's order; IsLook keeps every Graphic, and so none drops out of the
    // sequence.
    const auto originals = original->GetAllInChildren<Graphic>();
    const Ref<Object> copy = Wake(World::Get().Copy(*original, parent.get(), IsLook));
    const auto copies = copy->GetAllInChildren<Graphic>();
    for (size_t i = 0; i < copies.size(); ++i) copies[i]->CopyLooksFrom(*originals[i]);
    return copy;
}

}  // namespace quintaro
