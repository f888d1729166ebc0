#pragma once

#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;

/// A booster at work on the board. Unless told otherwise it plays the strike of the armed kind, has the board
/// apply the booster at the moment of impact, and removes itself.
class ToolAnimation : public Component {
public:
    static Ref<ToolAnimation> Create(Vec3 position);

    /// The world position of the target piece.
    Vec2 m_targetPos{};

    /// Plays one layer of the mirror.
    void InitToolAnimation(std::string_view clip, int sortingOrder);
    /// Becomes a hand that picks a piece up.
    void InitExhangeHand(Ref<ItemManager> piece);
    /// Tells a hand where to carry its piece.
    void StartExchange(Vec3 target, bool isFirstHand);
    /// Has a hand put its piece down and leave.
    void StopExchangeHand();
    /// Sends the hat away when its colour is cleared.
    void StopMagicCap();
};

}  // namespace quintaro
