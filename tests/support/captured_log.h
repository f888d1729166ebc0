#pragma once

#include <string>

namespace quintaro {

/// Copies everything written to standard error, the log included, while it lives.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog();

    /// What was written so far.
    std::string Text() const;
    /// The length of the longest line so far.
    size_t LongestLine() const;

private:
    int kept_ = -1;
    int file_ = -1;
};

}  // namespace quintaro
