/*
 * These are the loaders behind `RefRes`: a path with nothing behind it gives null or nullopt, and
 * `LoadSoundName` hands the path itself back as the name.
 */
#include "toolkit/resource_reference.h"

#include "engine/engine.h"

namespace quintaro {

Ref<Object> LoadPrototype(const std::string& path) {
    const Template original(path);
    return original.Exists() ? original.Prototype() : nullptr;
}

std::optional<std::string> LoadSoundName(const std::string& path) {
    return Audio::HasEvent(path) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> LoadBytes(const std::string& path) {
    return Resources::TryRead(path);
}

}  // namespace quintaro
