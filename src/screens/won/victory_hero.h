#pragma once

#include "engine/scene/component.h"

namespace quintaro {

/// The level's character cheering through the bonus phase on a pile of sweets, out of which the reward eggs come later.
class Anim_Victory : public Component {
public:
    static inline Ref<Anim_Victory> Instance;

    /// Brings the hero on, unless it is there already.
    static Anim_Victory& Show();

    void Bind(Binder& bind) override;
    void Awake() override;

    /// The hero's exit. `action` opens the won popup: at once, or after the panel of event progress.
    void VictoryShow(Callback action);
    /// Sends the pile away, and answers how many seconds that takes.
    float VictoryOut();
    /// Shakes the pile once.
    void EggTc();

private:
    void OnPileClipEnded(const std::string& clip);
    void Cheer();

    Ref<Skeleton> _anim_hero, _anim_itemPool;
    Ref<Object> m_dropItems, _partical;
    float moveOutDelay = 0.75f;

    bool isComplete = false;
    bool isPileLeaving_ = false;
};

}  // namespace quintaro
