/*
 * Reads the developer tools' settings through `ReadSettingsOnce`; `Bind` ties each stored name to
 * the member it fills.
 */
#include "devtools/dev_settings.h"

#include "engine/scene/binder.h"
#include "engine/scene/settings_once.h"

namespace quintaro {

const DevToolsConfig& DevToolsConfig::instance() {
    return ReadSettingsOnce<DevToolsConfig>("DevToolsConfig");
}

void DevToolsConfig::Bind(Binder& bind) {
    bind.Field("testPlayerId", testPlayerId);
    bind.Field("pictureUrl", pictureUrl);
}

}  // namespace quintaro
