#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

/// The character beside the board that stands for the level skill and speaks the tutorial. Once a launch has
/// begun nothing interrupts it before the throw, on which the board waits.
class SkillManManager : public Component {
public:
    static inline Ref<SkillManManager> Instance;

    /// Becomes the character of a skill kind, which makes its entrance a moment later.
    void InitSkill(int skillIndex);
    /// Shows its delight at a charge.
    void OnCharged();
    void StartLaunchSkill();
    void EndLaunchSkill();
    /// Where the skill's balls start, and the middle of the character.
    Vec3 BallPosition() const;
    Vec3 Position() const;
    /// Where the character stands, in the world: what a speech bubble beside it keeps clear of.
    Rect Figure() const;

    /// The end poses. After either the character reacts to nothing.
    void ManWinRC();
    void ManLoseRC();
    bool isEnd() const { return isEnd_; }

    /// Comes out in front of the tutorial's shade and starts talking.
    void StepForward();
    /// Steps back into the bottom bar, unless the tutorial still runs.
    void ResetSkillManSortingOrder();
    void ShuoHuaClick();
    void PlayGuideVoice();
    void SetShuoHuaDouble(bool twice) { bDoubleShuoHua = twice; }

    void Bind(Binder& bind) override;
    void Awake() override;

private:
    void MakeEntrance();
    void Play(std::string_view clip, bool loop = false);
    bool IsBusy() const { return isEnd_ || isWindingUp_; }
    void Rest();
    void Talk();
    void Throw();
    void Speak(std::string_view voice) const;
    void Tint(Colour colour, float seconds);
    void state_End(const std::string& clip);
    void state_Event(const std::string& event);
    void Release();

    Ref<Skeleton> m_Anim_SkillMan;
    Ref<Object> ballPos_;
    Ref<Object> figure_;
    Ref<Particles> m_BlueSkillManEffect;

    int skillIndex_ = 0;
    Ref<Tweener> entrance_;
    /// It is in, or on its way into, its charged pose.
    bool isFilling = false;
    /// A launch has begun and the throw is still to come.
    bool isWindingUp_ = false;
    bool bDoubleShuoHua = false;
    bool isEnd_ = false;
};

}  // namespace quintaro
