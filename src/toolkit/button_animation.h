#pragma once

#include <string>
#include <vector>

#include "toolkit/tween/tween_component.h"

namespace quintaro {

/// A button's tween groups ("_in", "_out", "_default", "_click"), and a "_tag" under which a screen's buttons play
/// together. Tweens that a group names on other objects are copied onto the button. With "_autoStart" it enters by
/// itself.
class Aux_BtnAni : public Component {
public:
    void Bind(Binder& bind) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// A motion that another one cuts short never calls back.
    void ui_in(Callback onEnd = {});
    void ui_out(Callback onEnd = {});
    void ui_onClick();
    /// Stops every running tween; with `reset`, at its start value.
    void disableAll(bool reset);
    /// An entry or an exit has begun and not come to its end.
    bool rInTween() const { return _inTween; }

    /// The same for every live button of the tag. A tag without buttons never calls back.
    static void grpIn(const std::string& tag, Callback onEnd = {});
    static void grpOut(const std::string& tag, Callback onEnd = {});
    static void grpClick(const std::string& tag);

private:
    using Group = std::vector<Ref<TweenComponent>>;

    void Play(const Group& group, Callback onEnd);
    void Idle();

    std::string _tag;
    Group _in, _out, _default, _click;
    bool _autoStart = true;
    bool _inTween = false;
};

}  // namespace quintaro
