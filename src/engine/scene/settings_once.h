#pragma once

#include <optional>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/scene/binder.h"

namespace quintaro {

/// The run's one `Settings`, read from the JSON file at a resource path (given without ".json") at its first use. A
/// file that cannot be read is reported then, and the run goes on with what `Settings` holds when a file names
/// nothing: read again at every use, it would be reported at every one.
template <Record Settings>
const Settings& ReadSettingsOnce(std::string_view path) {
    auto& kept = PerRun<std::optional<Settings>>();
    if (!kept) {
        Settings settings;
        try {
            ReadSettings(path, settings);
        } catch (const std::exception& error) {
            Errors::Report(error);
            settings = Settings{};
        }
        kept = std::move(settings);
    }
    return *kept;
}

}  // namespace quintaro
