#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/ios_commands.h"

namespace quintaro {

/// The bridge to the iOS native side: numbered commands go out, "number,payload" answers come back.
/// It also knows which of the six kinds of advert are loaded, and asks again when loading failed.
class MetaCorvane {
public:
    static MetaCorvane& GetInstance();

    std::string invokeMeta(IosCommand command, std::string_view text = "");
    void invokeMetaCallback(std::string_view message);
    /// Asks for one advert of every kind; the title does so when it starts on iOS.
    void LoadAllAds();
    /// Whether the kind with this load command is loaded. If not, it may ask for one.
    bool IfHasAds(IosCommand load);
    /// A JSON object from keys and values in turn; nothing when one is left over.
    static std::optional<std::string> JsonStr(const std::vector<std::string>& keysAndValues);
    /// The argument that names an advert's page.
    static std::string PageArgument(std::string_view page);

private:
    struct AdState {
        bool loaded = false;
        double checkTime = 0;
        int retries = 0;
    };
    static constexpr std::size_t kAdKinds = 6;

    void SendIconRectangle();
    bool Answer(IosCommand command, std::string_view payload);
    void OnVideoAnswer(std::string_view payload);
    void OnLoadReport(std::size_t kind, std::string_view payload);
    void RequestLoad(std::size_t kind);

    bool started_ = false;
    std::array<AdState, kAdKinds> ads_;
};

}  // namespace quintaro
