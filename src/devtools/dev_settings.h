#pragma once

#include <string>

namespace quintaro {

class Binder;

/// The settings of the developer tools, "DevToolsConfig" at the top of the assets; read once a run.
struct DevToolsConfig {
    static const DevToolsConfig& instance();
    void Bind(Binder& bind);

    /// The social id under which the test panel stores and fetches a player record.
    std::string testPlayerId = "quintaro-test-player";
    /// The picture that the picture test fetches; empty for none.
    std::string pictureUrl;
};

}  // namespace quintaro
