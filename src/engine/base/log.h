#pragma once

#include <fmt/core.h>

#include <string>

/// The developer log, on standard error. Every line at error level is a fault: it is counted by `Errors`, shown
/// or not, and fails a test or a soak.
namespace quintaro::Log {

enum class Level { Debug, Info, Warning, Error };

void SetLevel(Level least);
bool Shows(Level level);
void Write(Level level, const std::string& message);

template <Level kLevel>
struct Writer {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (kLevel == Level::Error || Shows(kLevel)) Write(kLevel, fmt::format(format, std::forward<Args>(args)...));
    }
};

inline constexpr Writer<Level::Debug> Debug;
inline constexpr Writer<Level::Info> Info;
inline constexpr Writer<Level::Warning> Warning;
inline constexpr Writer<Level::Error> Error;

}  // namespace quintaro::Log
