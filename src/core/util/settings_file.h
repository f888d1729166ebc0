#pragma once

#include <string>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/io/resources.h"
#include "engine/scene/binder.h"

namespace quintaro {

/// The run's one `Settings`, read on first use from the JSON file at `path` and then handed to `finish`. A missing
/// file throws "no <name> pfb", and is looked for again at the next use.
template <Record Settings>
Settings& SettingsOfRun(std::string_view path, void (*finish)(Settings&) = nullptr) {
    struct Holder {
        Settings settings;
        bool loaded = false;
    };
    Holder& holder = PerRun<Holder>();
    if (holder.loaded) return holder.settings;

    if (!Resources::Exists(std::string(path) + ".json")) Fail("no {} pfb", path.substr(path.rfind('/') + 1));
    ReadSettings(path, holder.settings);
    if (finish) finish(holder.settings);
    holder.loaded = true;
    return holder.settings;
}

}  // namespace quintaro
