#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The view of a lock, a child "Lock(Clone)" of its cell. It shows how many hits remain.
class LockManager : public Component {
public:
    /// Shows a lock of `levels` (1 to 3); with `isStart` it snaps shut first.
    void SetLock(int levels, bool isStart);
    /// One level broke and `levelsLeft` remain; at 0 the lock bursts and is destroyed.
    void CleanLock(int levelsLeft);
};

}  // namespace quintaro
