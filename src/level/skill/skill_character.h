#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The character beside the board that stands for the level skill and speaks the tutorial.
class SkillManManager : public Component {
public:
    static inline Ref<SkillManManager> Instance;

    /// The end poses. After either the character reacts to nothing.
    void ManWinRC();
    void ManLoseRC();

    void ShuoHuaClick();
    void PlayGuideVoice();
    void SetShuoHuaDouble(bool twice);
    /// Steps back from the front of the tutorial into the bottom bar.
    void ResetSkillManSortingOrder();
};

}  // namespace quintaro
