#include "platform/settings.h"

#include <optional>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/scene/binder.h"

namespace quintaro {
namespace {

/// A file that cannot be read is reported at its first use, and the run goes on with what the settings hold when a
/// file names nothing: read again at every use, it would be reported at every one.
template <class Settings>
const Settings& ReadOnce(std::string_view path) {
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

}  // namespace

const DataNetConfig& DataNetConfig::instance() {
    return ReadOnce<DataNetConfig>("DataNetConfig");
}

void DataNetConfig::Bind(Binder& bind) {
    bind.Field("serverUrl", serverUrl);
    bind.Field("defaultTimeOut", defaultTimeOut);
    bind.Field("defaultKey", defaultKey);
}

const HUpdateSetting& HUpdateSetting::instance() {
    return ReadOnce<HUpdateSetting>("HUpdateSetting");
}

void HUpdateSetting::Bind(Binder& bind) {
    bind.Field("version", version);
    bind.Field("serverUrl", serverUrl);
    bind.Field("fileKey", fileKey);
}

const PlatformConfig& PlatformConfig::instance() {
    return ReadOnce<PlatformConfig>("PlatformConfig");
}

void PlatformConfig::Bind(Binder& bind) {
    bind.Field("Is4Ios", Is4Ios);
    bind.Field("productName", productName);
    bind.Field("deviceModel", deviceModel);
    bind.Field("storeId", storeId);
    bind.Field("iosStoreId", iosStoreId);
    bind.Field("levelOperationUrl", levelOperationUrl);
    bind.Field("openCollect", openCollect);
    bind.Field("termsOfServiceUrl", termsOfServiceUrl);
    bind.Field("privacyPolicyUrl", privacyPolicyUrl);
}

}  // namespace quintaro
