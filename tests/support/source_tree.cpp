/*
 * Resolves the links to icon.svg, then climbs from its folder to the parent.
 */
#include "support/source_tree.h"

#include "engine/io/resources.h"

namespace quintaro {

std::filesystem::path SourceTree() {
    return std::filesystem::canonical(Resources::Locate("icon.svg").value()).parent_path().parent_path();
}

}  // namespace quintaro
