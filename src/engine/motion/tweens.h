#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace quintaro {

/// What only some tweens need.
struct Tweener::Extras {
    /// The offset from the start at an eased progress, in place of a straight run to the target.
    std::function<Vec4(float)> swing;
    bool shortestTurn = false;

    std::vector<Vec3> waypoints;
    PathType pathType = PathType::Linear;
    std::optional<Path> path;
    /// 1 when the start had to be put in front of the waypoints given.
    int addedWaypoints = 0;
    int reportedWaypoints = 0;
    bool lookAhead = false;

    Owner updateOwner;
    Callback onUpdate;
    Owner waypointOwner;
    std::function<void(int)> onWaypoint;
};

/// The running tweens, in creation order. Only the engine talks to it.
class Tweens {
public:
    static Tweener& Start(Owner target, float seconds, Vec4 to, std::function<Vec4()> get,
                          std::function<void(Vec4)> set);
    /// A tween that changes nothing and only completes.
    static Tweener& StartTimer(Owner target, float seconds);
    static Tweener::Extras& ExtrasOf(Tweener& tweener) { return tweener.extras(); }

    void Advance();
    void Kill(const std::function<bool(Owner)>& isTarget, Finish finish);
    bool AnyOn(Owner target) const;

private:
    std::vector<std::unique_ptr<Tweener>> running_;
};

}  // namespace quintaro
