/*
 * Finds the JSON of a template and reduces it to one plain tree before any object is built.
 * FlattenFile locates the source and expands its families. Flatten then settles the variables,
 * flattens the base named by "extends" through FlattenFile again, and merges the template's own
 * body over the result. Merge in turn calls Flatten for children and ChangeDescendants for "with",
 * so all of these recurse into each other, with `depth` as the shared limit.
 */
#include "engine/scene/template_files.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/scene/variables.h"

namespace quintaro {
namespace {

// Only FlattenFile raises the depth. Depths 0 to 24 pass, so 25 files can be nested and the next
// one fails. Children and replacements hand the depth on, so a template that includes itself as
// its own child is caught as well.
constexpr int kDeepestExtension = 24;
constexpr std::string_view kSetSuffix = ".set.json";

struct SetCache {
    // FindTemplateSource returns pointers into these values. Adding a folder to a std::map does
    // not move the existing ones, so the pointers outlast later insertions.
    std::map<std::string, Json> membersByFolder;
};

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

std::string NameOf(const std::string& path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

const Json& SetMembersIn(const std::string& folder) {
    auto& cache = PerRun<SetCache>().membersByFolder;
    if (const auto found = cache.find(folder); found != cache.end()) return found->second;
    Json members = Json::object();
    for (const std::string& file : Resources::List(folder, kSetSuffix, Resources::Depth::FolderOnly)) {
        Json set = ExpandFamilies(Resources::ReadJson(file));
        for (auto& [name, member] : set.items()) {
            if (members.contains(name)) Fail("{}: the folder has another template named {}", file, name);
            members[name] = std::move(member);
        }
    }
    // A folder without sets is stored too, as an empty object, and is not listed again.
    return cache[folder] = std::move(members);
}

// Keeps the array and the index instead of a pointer to the node, because removing a node needs
// its array. Null `siblings` means not found.
struct Place {
    Json* siblings = nullptr;
    size_t index = 0;

    Json& node() const { return (*siblings)[index]; }
};

/// The child of that name or, failing that, the nearest descendant.
Place FindDescendant(Json& root, std::string_view name) {
    // A breadth-first search: the vector only grows, and `next` walks along it. The root's own
    // name is not compared.
    std::vector<Json*> queue{&root};
    for (size_t next = 0; next < queue.size(); ++next) {
        if (!queue[next]->contains("children")) continue;
        Json& children = (*queue[next])["children"];
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].value("name", "") == name) return {&children, i};
            queue.push_back(&children[i]);
        }
    }
    return {};
}

Json Flatten(const Json& source, const Json& overrides, int depth);

void Merge(Json& target, const Json& changes, const Json& variables, int depth);

void ChangeDescendants(Json& root, const Json& changesByPath, const Json& variables, int depth) {
    for (const auto& [path, changes] : changesByPath.items()) {
        Place place;
        for (const std::string_view name : Split(path, '/')) {
            // Each step searches below the node found last, and levels in between may be left out:
            // "Panel/Title" takes the nearest Panel, then the nearest Title under it.
            place = FindDescendant(place.siblings ? place.node() : root, name);
            if (!place.siblings) Fail("\"with\" names \"{}\", which is not there", path);
        }
        if (changes.is_null()) {
            place.siblings->erase(place.index);
        } else if (changes.contains("extends")) {
            Json replacement = Flatten(changes, Json::object(), depth);
            // Without this the node would take the name of the template that replaces it, and
            // paths that use the old name would no longer find it.
            if (!changes.contains("name")) replacement["name"] = place.node()["name"];
            place.node() = std::move(replacement);
        } else {
            Merge(place.node(), changes, variables, depth);
        }
    }
}

// Lays `changes` over `target`: children are appended, null removes a key, and an object updates
// an existing one. That update is one level deep, so an object nested further down is replaced
// whole.
void Merge(Json& target, const Json& changes, const Json& variables, int depth) {
    if (!changes.is_object()) Fail("expected an object, not {}", changes.dump());
    for (const auto& [key, value] : changes.items()) {
        if (key == "extends" || key == "abstract" || key == "with") continue;
        if (key == "children") {
            // What an included template leaves open is filled from the one that includes it.
            for (const Json& child : value)
                target[key].push_back(Substitute(Flatten(child, Json::object(), depth), variables));
        } else if (value.is_null()) {
            target.erase(key);
        } else if (value.is_object() && target.contains(key)) {
            target[key].update(value);
        } else {
            target[key] = value;
        }
    }
    // Comes last, so that the paths can also reach children added by the loop above.
    if (changes.contains("with")) ChangeDescendants(target, changes["with"], variables, depth);
}

Json FlattenFile(const std::string& path, const Json& overrides, int depth) {
    const Json* source = FindTemplateSource(path);
    if (!source) Fail("there is no template \"{}\"", path);
    if (depth > kDeepestExtension) Fail("the template extends itself");
    try {
        Json flat = Flatten(ExpandFamilies(*source), overrides, depth + 1);
        // Replaces a name inherited from the base: a template that gives none is called after its
        // own path.
        if (!source->contains("name")) flat["name"] = NameOf(path);
        return flat;
    } catch (const std::exception& error) {
        // Each level adds its path in front, so an error in a base reads "derived: base: reason".
        Fail("{}: {}", path, error.what());
    }
}

Json Flatten(const Json& source, const Json& overrides, int depth) {
    if (!source.is_object()) Fail("expected an object, not {}", source.dump());
    const Json variables = VariablesOf(source, overrides);
    Json body = source;
    // Merge does not skip "vars", so it would end up in the tree as a property.
    body.erase("vars");
    // Done before "extends" is read, so the base's path may itself contain variables.
    if (!variables.empty()) body = Substitute(body, variables);
    Json flat = body.contains("extends") ? FlattenFile(body["extends"], variables, depth) : Json::object();
    Merge(flat, body, variables, depth);
    return flat;
}

}  // namespace

// A file of its own wins over a set member with the same path.
const Json* FindTemplateSource(const std::string& path) {
    if (Resources::Exists(path + ".json")) return &Resources::ReadJson(path + ".json");
    const Json& members = SetMembersIn(FolderOf(path));
    const auto found = members.find(NameOf(path));
    return found == members.end() ? nullptr : &*found;
}

Json FlattenTemplate(const std::string& path) {
    return FlattenFile(path, Json::object(), 0);
}

std::vector<std::string> AllTemplatePaths() {
    // Settings are JSON files too; a template is known by having a component, children or a base.
    const auto isTemplate = [](const Json& json) {
        if (!json.is_object() || json.value("abstract", false)) return false;
        for (const auto& [key, value] : json.items()) {
            if (key == "extends" || key == "children" || FindComponentType(key)) return true;
        }
        return false;
    };
    std::vector<std::string> paths;
    for (const std::string& file : Resources::List("", ".json")) {
        if (file.ends_with(".skel.json") || file.ends_with(".anim.json")) continue;
        if (file.ends_with(kSetSuffix)) {
            const Json set = ExpandFamilies(Resources::ReadJson(file));
            for (const auto& [name, member] : set.items()) {
                // Member "Flag" of "Board/all.set.json" becomes "Board/Flag", the path by which
                // FindTemplateSource finds it.
                if (isTemplate(member)) paths.push_back(std::filesystem::path(FolderOf(file)) / name);
            }
        } else if (isTemplate(Resources::ReadJson(file))) {
            paths.push_back(file.substr(0, file.rfind('.')));
        }
    }
    return paths;
}

}  // namespace quintaro
