#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace quintaro {

class FieldSource;

/// The resource path of an object template, such as "LevelRes/Board/Flag". The file is read on first use.
class Template {
public:
    Template() = default;
    Template(std::string path) : path_(std::move(path)) {}
    Template(const char* path) : path_(path) {}

    const std::string& path() const { return path_; }
    /// A path is set.
    explicit operator bool() const { return !path_.empty(); }
    bool Exists() const;

    /// The never-woken original from which copies are made; its fields can be read. Throws when the file is wrong.
    Ref<Object> Prototype() const;
    template <class T>
    Ref<T> Get() const {
        return Prototype()->Get<T>();
    }

    bool operator==(const Template&) const = default;

private:
    std::string path_;
};

void ReadField(const FieldSource& source, Template& field);

/// Makes a copy named "…(Clone)" that keeps the original's local transform, and wakes it if it is active. Of the
/// components only the bound fields are copied.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = nullptr);
Ref<Object> Instantiate(const Template& original, Ref<Object> parent = nullptr);
/// The copy stands at `worldPosition` before it wakes.
Ref<Object> Instantiate(Ref<Object> original, Vec3 worldPosition, Ref<Object> parent = nullptr);
Ref<Object> Instantiate(const Template& original, Vec3 worldPosition, Ref<Object> parent = nullptr);

/// Copies a live object for its looks alone: only what is drawn comes along, in its present pose.
Ref<Object> InstantiateLooks(Ref<Object> original, Ref<Object> parent = nullptr);

/// The path of every template among the assets, scenes included.
std::vector<std::string> AllTemplatePaths();
/// The paths that the `Template` fields read so far name.
std::vector<std::string> ReferencedTemplatePaths();

}  // namespace quintaro
