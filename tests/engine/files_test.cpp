#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/resources.h"
#include "support/temporary_folder.h"

namespace quintaro {
namespace {

/// The process's working folder, for as long as it lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    ~WorkingFolder() { std::filesystem::current_path(before_); }

private:
    std::filesystem::path before_;
};

// A path that a tool is given on its command line may name no folder at all: the file is the working folder's.
TEST(Files, AFileNamedWithoutAFolderIsWrittenInTheWorkingFolder) {
    const TemporaryFolder folder;
    const WorkingFolder working(folder.path());
    for (const char* file : {"plain.txt", "below/and/below.txt"}) {
        EXPECT_TRUE(WriteFile(file, "text")) << file;
        EXPECT_EQ(ReadFile(folder.path() / file), "text") << file;
        EXPECT_TRUE(WriteFile(file, "again")) << file << ": replaced";
        EXPECT_EQ(ReadFile(folder.path() / file), "again") << file;
    }
}

}  // namespace
}  // namespace quintaro
