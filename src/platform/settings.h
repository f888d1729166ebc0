#pragma once

#include <string>

namespace quintaro {

class Binder;

// The settings files at the top of assets/, each read once a run. docs/platform.md describes them.

struct DataNetConfig {
    static const DataNetConfig& instance();
    void Bind(Binder& bind);

    /// "http://host:8080/DBServer"; empty when there is no data server.
    std::string serverUrl;
    /// In seconds.
    int defaultTimeOut = 10;
    /// Enciphers requests until the server has issued a session key. Eight bytes.
    std::string defaultKey;
};

struct HUpdateSetting {
    static const HUpdateSetting& instance();
    void Bind(Binder& bind);

    /// Names the folder of the content, on the server and on the device.
    std::string version = "1";
    /// Empty when there is no content server.
    std::string serverUrl;
    /// Enciphers downloaded text files on the device. Eight bytes.
    std::string fileKey;
};

struct PlatformConfig {
    static const PlatformConfig& instance();
    void Bind(Binder& bind);

    bool Is4Ios = false;
    std::string productName;
    std::string deviceModel;
    std::string storeId;
    std::string iosStoreId;
    /// The server that plays levels in auto-play mode; empty when there is none.
    std::string levelOperationUrl;
    bool openCollect = true;
    /// The pages that the VIP offer links to.
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
};

}  // namespace quintaro
