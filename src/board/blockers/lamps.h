#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;
class StoneManager;

/// Keeps a lamp fidgeting with one idle clip after another.
class LampManager : public Component {
public:
    void Awake() override;
};

/// Hits light lamps one by one; once all are lit they leave the board together.
class Lamps : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    /// The end-of-turn step; true when the lamps left and the board was sent to its refill.
    bool RunEndOfTurn();
    /// Whether there are lamps and all of them are lit.
    bool GetAllLampState() const;
    /// Frees the cells of all lamps and hands the lamps over.
    std::vector<Ref<StoneManager>> TakeOffBoard();

    std::vector<Ref<StoneManager>> LampList;
};

}  // namespace quintaro
