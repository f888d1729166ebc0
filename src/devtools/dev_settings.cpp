#include "devtools/dev_settings.h"

#include <optional>

#include "engine/base/per_run.h"
#include "engine/scene/binder.h"

namespace quintaro {

const DevToolsConfig& DevToolsConfig::instance() {
    auto& kept = PerRun<std::optional<DevToolsConfig>>();
    if (!kept) ReadSettings("DevToolsConfig", kept.emplace());
    return *kept;
}

void DevToolsConfig::Bind(Binder& bind) {
    bind.Field("testPlayerId", testPlayerId);
    bind.Field("pictureUrl", pictureUrl);
}

}  // namespace quintaro
