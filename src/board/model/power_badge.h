#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;

/// The number in the corner of a piece that is worth more than one.
class CornerManager : public Component {
public:
    /// Adds `n` to a piece's power, hanging a badge on it if it has none yet.
    static void AddPower(ItemManager& piece, int n);
    /// The badge on a piece, if any.
    static Ref<CornerManager> Of(const ItemManager& piece);

    void Bind(Binder& bind) override;

    /// Adds `n` to the piece's power and hangs this badge on it.
    void setCorner(ItemManager& piece, int n);
    /// Shows a power; below 2 the badge goes.
    void changePower(int power);

private:
    Ref<Text> text_;
};

}  // namespace quintaro
