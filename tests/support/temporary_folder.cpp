/*
 * Makes a uniquely named folder that lasts as long as its object.
 */
#include "support/temporary_folder.h"

#include <cstdlib>

#include "engine/io/resources.h"

namespace quintaro {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quintaro-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder like {}", pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A failed removal is passed over, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::Write(std::string_view relativePath, std::string_view bytes) const {
    if (!WriteFile(path_ / relativePath, bytes)) Fail("cannot write {} in {}", relativePath, path_.string());
}

}  // namespace quintaro
