#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

/// One line of a list file: "name,code,length".
struct FileData {
    /// The path within the content version's folder.
    std::string name;
    /// Changes whenever the file does.
    std::string code;
    /// In bytes, as the list claims; good only for showing progress.
    std::int64_t length = 0;

    bool operator==(const FileData&) const = default;
};

namespace InfoFileUtil {

inline constexpr const char* INFO_FILE = "fileInfo.txt";
inline constexpr const char* LOCAL_DIRECTORY = "HUpdate";

/// Skips comments and lines without three fields; gives nothing when a length is not a number.
std::optional<std::vector<FileData>> ParseFileCodes(std::string_view text);

/// Whether a listed name stays inside the version's folder and leaves the list file alone.
bool IsSafeName(std::string_view name);
/// Whether a content version names one folder inside "HUpdate" that is told from any other by its name: a number, or
/// numbers with dots between them ("1", "2.1"). The game deletes no folder there that has another name.
bool IsSafeVersion(std::string_view version);

}  // namespace InfoFileUtil

}  // namespace quintaro
