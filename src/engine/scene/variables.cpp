/*
 * Expands JSON templates: an entry with "each" becomes one entry per variable set, and "{name}" in
 * strings and keys gives way to a value. ExpandFamilies walks the tree and hands such entries to
 * FamilyOf, which expands the families inside them first and then runs Substitute once per set.
 * Inner sets therefore go in before outer ones, and a name that the inner set lacks stays in the
 * text for the outer pass.
 */
#include "engine/scene/variables.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/io/resources.h"

namespace quintaro {
namespace {

constexpr std::array kPieceHues{"G", "Y", "B", "R", "V", "O"};
constexpr std::array kToneNames{"light", "base", "dark", "line"};

Json WithTones(Json variables) {
    const auto hue = variables.find("c");
    if (hue == variables.end() || !hue->is_string()) return variables;
    const Json& palette = Resources::ReadJson("art/palette.json");
    const auto tones = palette.find(hue->get<std::string>());
    // Tone i goes to name i, so the first becomes "light" and the fourth "line", replacing
    // variables of those names. A hue that the palette lacks adds nothing.
    for (size_t i = 0; tones != palette.end() && i < kToneNames.size(); ++i) variables[kToneNames[i]] = (*tones)[i];
    return variables;
}

std::string SubstituteText(std::string text, const Json& variables) {
    if (text.find('{') == text.npos) return text;
    // Names are replaced one after another, so a value that itself holds "{b}" is filled in as
    // well if "b" comes later.
    for (const auto& [name, value] : variables.items()) {
        text =
            ReplaceAll(std::move(text), "{" + name + "}", value.is_string() ? value.get<std::string>() : value.dump());
    }
    return text;
}

/// An empty list or object for so many members. An object that has to grow copies all that it holds.
Json WithRoom(Json::value_t type, size_t members) {
    Json empty(type);
    if (empty.is_object()) empty.get_ref<Json::object_t&>().reserve(members);
    return empty;
}

/// The members of a family, each with its variables.
std::vector<std::pair<Json, Json>> FamilyOf(const Json& json) {
    Json sets = json["each"], pattern = json;
    pattern.erase("each");
    pattern = ExpandFamilies(pattern);
    if (sets == "hues") {
        sets = Json::array();
        for (const char* hue : kPieceHues) sets.push_back({{"c", hue}});
    }
    if (!sets.is_array()) Fail("\"each\" must be \"hues\" or a list of variable sets, not {}", sets.dump());

    std::vector<std::pair<Json, Json>> family;
    for (const Json& set : sets) {
        const Json variables = WithTones(set);
        Json member = Substitute(pattern, variables);
        // An extending member keeps its set in "vars", over its own values, because this pass
        // fills in only what the member itself spells out.
        if (member.contains("extends")) member["vars"] = VariablesOf(member, variables);
        family.emplace_back(variables, std::move(member));
    }
    return family;
}

}  // namespace

Json ExpandFamilies(const Json& json) {
    if (!json.is_structured()) return json;
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [key, value] : json.items()) {
        if (!value.contains("each")) {
            members.emplace_back(key, ExpandFamilies(value));
            continue;
        }
        // With the hues, the key "gem{c}" gives "gemG", "gemY" and so on. A key without a variable
        // is the same for the whole family, and in an object the last member then replaces the
        // others.
        for (auto& [variables, member] : FamilyOf(value))
            members.emplace_back(SubstituteText(key, variables), std::move(member));
    }
    Json expanded = WithRoom(json.type(), members.size());
    for (auto& [key, member] : members) (json.is_array() ? expanded.emplace_back() : expanded[key]) = std::move(member);
    return expanded;
}

Json Substitute(const Json& json, const Json& variables) {
    if (variables.empty()) return json;
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // A string that is nothing but one variable takes its value with its type: with n = 3,
        // "{n}" becomes the number 3, but "x{n}" the string "x3". "{a}{b}" passes this test too,
        // finds no variable "a}{b" and is filled in as text.
        const bool alone = text.starts_with('{') && text.ends_with('}');
        const auto whole = alone ? variables.find(text.substr(1, text.size() - 2)) : variables.end();
        return whole != variables.end() ? *whole : Json(SubstituteText(text, variables));
    }
    if (!json.is_structured()) return json;

    Json result = WithRoom(json.type(), json.size());
    if (json.is_array()) {
        for (const Json& element : json) result.push_back(Substitute(element, variables));
        return result;
    }
    Json unhidden;
    if (json.contains("vars")) {
        unhidden = variables;
        const Json hiding = WithTones(json["vars"]);
        for (const auto& [name, value] : hiding.items()) unhidden.erase(name);
    }
    for (const auto& [key, value] : json.items()) {
        // The "vars" themselves see every outer variable, so inner defaults can build on them.
        // Null means that there are no "vars"; an empty object means that they hide everything.
        const Json& visible = key == "vars" || unhidden.is_null() ? variables : unhidden;
        result[key == "vars" ? key : SubstituteText(key, visible)] = Substitute(value, visible);
    }
    return result;
}

Json VariablesOf(const Json& object, const Json& overrides) {
    Json variables = object.value("vars", Json::object());
    if (!overrides.empty()) variables.update(overrides);
    // The tones come after the overrides, so that they follow the final "c".
    variables = WithTones(std::move(variables));
    return Substitute(variables, variables);
}

}  // namespace quintaro
