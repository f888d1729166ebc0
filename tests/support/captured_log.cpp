/*
 * Diverts standard error into an unnamed temporary file at the descriptor level and reads it back
 * on demand. The destructor restores the earlier target, so nested captures must end in reverse
 * order.
 */
#include "support/captured_log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace quintaro {

CapturedLog::CapturedLog() {
    std::fflush(stderr);
    std::FILE* copy = std::tmpfile();
    if (!copy) Fail("no file for a copy of the log");
    // The duplicate keeps the file alive after fclose.
    file_ = dup(fileno(copy));
    std::fclose(copy);
    kept_ = dup(STDERR_FILENO);
    dup2(file_, STDERR_FILENO);
}

CapturedLog::~CapturedLog() {
    std::fflush(stderr);
    dup2(kept_, STDERR_FILENO);
    close(kept_);
    close(file_);
}

std::string CapturedLog::Text() const {
    std::fflush(stderr);
    std::string text;
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        // Reads at an explicit position, because moving the offset shared with standard error
        // would misplace later output.
        const ssize_t read = pread(file_, buffer, sizeof buffer, at);
        if (read <= 0) return text;
        text.append(buffer, read);
        at += read;
    }
}

size_t CapturedLog::LongestLine() const {
    const std::string text = Text();
    size_t longest = 0;
    for (const std::string_view line : Split(text, '\n')) longest = std::max(longest, line.size());
    return longest;
}

}  // namespace quintaro
