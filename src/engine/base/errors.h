#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintaro {

/// A broken expectation: a dead handle, a bad index, a missing asset. It remembers where it was thrown.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message);

    /// The innermost calling functions, one a line.
    std::string Trace() const;

private:
    std::vector<void*> callers_;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw GameError(fmt::format(format, std::forward<Args>(args)...));
}

/// Faults that the game survived: every line logged at error level. Any of them fails a test.
namespace Errors {
/// Logs `message` at error level, which counts it.
void Report(const std::string& message);
void Report(const std::exception& error);
int Count();
/// Counts one error-level line; the log calls it for each.
void Record(const std::string& message);
/// The first few messages since the last `Reset`.
const std::vector<std::string>& Messages();
void Reset();
}  // namespace Errors

/// Runs `work`; an error ends only that work, and is reported.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Errors::Report(error);
    }
}

}  // namespace quintaro
