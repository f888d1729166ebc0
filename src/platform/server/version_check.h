#pragma once

namespace quintaro {

class Component;

/// Asks the data server whether this version is current and, once per version, shows the update popup if it
/// is not. Nothing shows when `asker` (the title) is gone by the time of the answer.
void CheckStoreVersion(Component& asker);

}  // namespace quintaro
