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

/// Outside text reaches the log in many messages, and a terminal that shows the log would obey its control bytes
/// (ESC and OSC sequences set a title, clear the screen, write links): each is written as an escape instead, and a
/// message stays one line. Control characters of C1, which UTF-8 writes as two bytes, are escaped as well.
std::string Escaped(const std::string& message) {
    std::string escaped;
    escaped.reserve(message.size());
    for (size_t at = 0; at < message.size(); ++at) {
        const auto byte = static_cast<unsigned char>(message[at]);
        const auto next = at + 1 < message.size() ? static_cast<unsigned char>(message[at + 1]) : 0;
        if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\t') {
            escaped += "\\t";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            escaped += fmt::format("\\u{:04x}", next);
            ++at;
        } else {
            escaped += message[at];
        }
    }
    return escaped;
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
    Logger().log(kLevels[static_cast<int>(level)], Escaped(message));
}

}  // namespace quintaro::Log
