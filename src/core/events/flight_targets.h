#pragma once

#include "core/events/activity_types.h"

namespace quintaro {

/// The places of the map's own where a progress flight lands, none of them an event kind's: the task button, the
/// golden pig, and the buttons of the win-streak and solo families. The top bar has a slot of each one's name.
enum class LF_FlyItemType {
    Task,
    GoldPig,
    MainActivity,
    OtherActivity,
    /// An event kind's: it lands where the kind says (`EventKind::flight`).
    EventKind,
};

/// Where on the map a progress flight lands: one of the map's own places, or an event kind's, named by the kind.
/// The task counter only carries it.
struct FlyTarget {
    LF_FlyItemType place = LF_FlyItemType::Task;
    /// The kind whose flight it is; `MAX` for the map's own places.
    ActivityName kind = ActivityName::MAX;

    constexpr FlyTarget() = default;
    constexpr FlyTarget(LF_FlyItemType place) : place(place) {}  // NOLINT: a place of the map's own is a target.
    static constexpr FlyTarget Of(ActivityName kind) {
        FlyTarget target(LF_FlyItemType::EventKind);
        target.kind = kind;
        return target;
    }
    bool operator==(const FlyTarget&) const = default;
};

}  // namespace quintaro
