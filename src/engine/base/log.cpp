#include "engine/base/log.h"

#include "engine/base/errors.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace quintaro::Log {
namespace {

Level leastShown = Level::Info;

spdlog::logger& Logger() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("quintaro");
        made->set_pattern("%T.%e %^%l%$ %v");
        made->set_level(spdlog::level::debug);
        return made;
    }();
    return *logger;
}

}  // namespace

void SetLevel(Level least) {
    leastShown = least;
}

bool Shows(Level level) {
    return level >= leastShown;
}

void Write(Level level, const std::string& message) {
    if (level == Level::Error) Errors::Record(message);
    if (!Shows(level)) return;
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels[static_cast<int>(level)], message);
}

}  // namespace quintaro::Log
