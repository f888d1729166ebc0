#pragma once

#include <array>
#include <vector>

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class MoveEffectManager;

/// Flowers joined edge to edge. A hit makes one of them grow; a hit on one in full bloom collects
/// the whole string.
class FlowerStrings : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    void Hit(Cell cell);

private:
    void Collect(const std::vector<Cell>& string);

    /// The cells of strings that are about to be collected and take no more hits.
    std::vector<Cell> leaving_;
};

/// The stalks between a flower and its neighbours in the string.
class FlowerStringItem : public Component {
public:
    void Bind(Binder& bind) override;

    /// The four decimal digits of `links` say up, down, left, right. A negative code links the
    /// flower on `cell` to the head of its string.
    void InitConnection(int links, Cell cell);
    void SplitConnection();

private:
    /// Up, down, left, right.
    std::array<Ref<Object>, 4> links_;
};

}  // namespace quintaro
