#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// Lines up its object's active children by their sizes, in rows from the top left, each row centred.
/// Fields: "columns" (0 for one row, 1 for one column), "spacing", "padding", "fitContent" (the object takes the size
/// of what it holds; otherwise that is centred in it).
class Layout final : public Component {
public:
    void Bind(Binder& bind) override;
    void LateUpdate() override;

    /// Happens by itself at the end of a frame in which the children changed; call it to read their places sooner.
    void Arrange();

    int columns = 0;
    Vec2 spacing;
    Vec2 padding;
    bool fitContent = false;

private:
    /// Changes whenever the arrangement would.
    size_t Fingerprint() const;

    size_t arrangedFor_ = 0;
};

}  // namespace quintaro
