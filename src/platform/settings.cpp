/*
 * Ties each settings struct to the file it is read from: `instance()` names the file and returns
 * one shared, constant object, and `Bind` pairs the names in the file with the members.
 */
#include "platform/settings.h"

#include "engine/scene/binder.h"
#include "engine/scene/settings_once.h"

namespace quintaro {

const DataNetConfig& DataNetConfig::instance() {
    return ReadSettingsOnce<DataNetConfig>("DataNetConfig");
}

// The strings are the names used in the settings file and must change together with it. A new
// member is not read until it has a line here.
void DataNetConfig::Bind(Binder& bind) {
    bind.Field("serverUrl", serverUrl);
    bind.Field("defaultTimeOut", defaultTimeOut);
    bind.Field("defaultKey", defaultKey);
}

const HUpdateSetting& HUpdateSetting::instance() {
    return ReadSettingsOnce<HUpdateSetting>("HUpdateSetting");
}

void HUpdateSetting::Bind(Binder& bind) {
    bind.Field("version", version);
    bind.Field("serverUrl", serverUrl);
    bind.Field("fileKey", fileKey);
}

const PlatformConfig& PlatformConfig::instance() {
    return ReadSettingsOnce<PlatformConfig>("PlatformConfig");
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
