#pragma once

namespace quintaro {

/// Which button of the map's drawer: the win streak's and the solo ladder's, which stand for whichever kind of their
/// family runs, or a kind's own. A kind's button has no member: it is given a type of its own as the kind registers
/// (`EventKind::MapButton`, `ButtonTypeOf`).
enum class SpecialBtnType {
    MainActivity,
    OtherActivity,
    /// No kind's button, or one whose registration has yet to give it its type.
    OwnKind,
};

}  // namespace quintaro
