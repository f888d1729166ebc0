#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The popup that sells five more moves when a level runs out of them. It always hands the board back in
/// `playing`: revived, or with its continues used up.
class BuyMovesManager : public Component {
public:
    /// The open offer, if any.
    static inline Ref<BuyMovesManager> Instance;

    /// Opens the offer, unless one is waiting for an answer.
    static void Open();
};

}  // namespace quintaro
