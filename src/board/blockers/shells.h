#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class StoneManager;

/// Pearl shells and gem boxes, which give up their prize only while they are open.
class Shells : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// A swap was made, so both steps act at the end of this turn.
    void OnSwap() { isChangeGemBoxState = isPearlCloseChecked = false; }
    /// End-of-turn step: every gem box opens or closes. Never holds up the steps after it.
    void ToggleGemBoxes();
    /// End-of-turn step: open shells that were not hit in this turn close again.
    void ClosePearlShells();

    std::vector<Ref<StoneManager>> PearlShells;
    std::vector<Ref<StoneManager>> GemBoxs;
    /// Gem boxes revealed in this turn, which keep their state once.
    std::vector<Ref<StoneManager>> extendGembox;
    bool isChangeGemBoxState = true;
    bool isPearlCloseChecked = false;
};

}  // namespace quintaro
