/*
 * Plays a button's entrance, exit, click and idle tweens, singly or for all buttons that share a
 * tag. Awake gathers the tweens on the button and lists it under its tag; Start then switches them
 * off and restores the pose before an automatic entrance. Play runs a group and waits for its last
 * tween through Countdown; entrance and click then pass on to the idle group, while an exit
 * doesn't. Exit and click first call disableAll, so that two groups don't move the button at once.
 */
#include "toolkit/button_animation.h"

#include <map>

#include "engine/engine.h"
#include "toolkit/pointer_listeners.h"

namespace quintaro {
namespace {

struct ButtonsByTag : std::map<std::string, std::vector<Ref<Aux_BtnAni>>> {};

/// A callback that runs `onEnd` on its `count`th call.
Callback Countdown(int count, Callback onEnd) {
    // The count is shared because copies of the callback go to several tweens or buttons. With a
    // count of 3 the third call runs `onEnd`; a fourth takes it to -1 and does nothing.
    return [left = std::make_shared<int>(count), onEnd = std::move(onEnd)] {
        if (--*left == 0 && onEnd) onEnd();
    };
}

void PlayTogether(const std::string& tag, void (Aux_BtnAni::*motion)(Callback), Callback onEnd) {
    // A copy of the list, so a button that is destroyed or added by a callback doesn't disturb the
    // loop.
    const auto buttons = PerRun<ButtonsByTag>()[tag];
    const Callback oneEnded = Countdown(SizeOf(buttons), std::move(onEnd));
    for (const Ref<Aux_BtnAni> button : buttons) ((*button).*motion)(oneEnded);
}

}  // namespace

void Aux_BtnAni::Bind(Binder& bind) {
    bind.Field("_tag", _tag);
    bind.Field("_in", _in);
    bind.Field("_out", _out);
    bind.Field("_default", _default);
    bind.Field("_click", _click);
    bind.Field("_autoStart", _autoStart);
}

void Aux_BtnAni::Awake() {
    for (Group* group : {&_default, &_click, &_out, &_in}) {
        for (Ref<TweenComponent>& tween : *group) {
            // A tween that sits on another object is copied here and the reference replaced, so
            // playing it moves this button.
            if (tween->object() != object()) tween = tween->copyTo(object());
        }
    }
    Common_Expand::onGui(object()).click.Connect(this, [this](Ref<Object>, const PointerEvent&) { ui_onClick(); });
    if (_tag.empty()) _tag = "base";
    PerRun<ButtonsByTag>()[_tag].push_back(this);
}

void Aux_BtnAni::Start() {
    const Vec3 position = object()->localPosition();
    const Vec3 rotation = object()->rotation();
    const Vec3 scale = object()->scale();
    delayCallFrames(this, 0, [=, this] {
        disableAll(true);
        // disableAll(true) replays tweens that are enabled, which may shift the object, so the
        // pose noted in Start is put back afterwards.
        object()->SetLocalPosition(position);
        object()->SetRotation(rotation);
        object()->SetScale(scale);
        if (_autoStart) ui_in();
    });
}

void Aux_BtnAni::OnDestroy() {
    std::erase(PerRun<ButtonsByTag>()[_tag], Ref<Aux_BtnAni>(this));
}

void Aux_BtnAni::ui_in(Callback onEnd) {
    _inTween = true;
    Play(_in, [this, onEnd = std::move(onEnd)] {
        _inTween = false;
        Idle();
        if (onEnd) onEnd();
    });
}

void Aux_BtnAni::ui_out(Callback onEnd) {
    disableAll(false);
    _inTween = true;
    Play(_out, [this, onEnd = std::move(onEnd)] {
        _inTween = false;
        if (onEnd) onEnd();
    });
}

void Aux_BtnAni::ui_onClick() {
    if (_click.empty()) return;
    disableAll(false);
    Play(_click, [this] { Idle(); });
}

void Aux_BtnAni::disableAll(bool reset) {
    for (const Group* group : {&_in, &_out, &_default, &_click}) {
        for (const Ref<TweenComponent> tween : *group) {
            if (reset && tween->enabled()) tween->replay();
            tween->SetEnabled(false);
            // Whoever waits for an interrupted group is dropped: an entrance cut short by ui_out
            // never runs its `onEnd`.
            tween->_onEnd.Disconnect(this);
        }
    }
}

void Aux_BtnAni::Play(const Group& group, Callback onEnd) {
    if (group.empty()) return onEnd();
    const Callback oneEnded = Countdown(SizeOf(group), std::move(onEnd));
    for (const Ref<TweenComponent> tween : group) {
        // Connected before the replay so that an immediate end is not missed, and only once, so a
        // repeating tween counts a single time.
        tween->_onEnd.ConnectOnce(this, oneEnded);
        tween->replay();
    }
}

void Aux_BtnAni::Idle() {
    for (const Ref<TweenComponent> tween : _default) tween->replay();
}

void Aux_BtnAni::grpIn(const std::string& tag, Callback onEnd) {
    PlayTogether(tag, &Aux_BtnAni::ui_in, std::move(onEnd));
}

void Aux_BtnAni::grpOut(const std::string& tag, Callback onEnd) {
    Log::Debug("{} out", tag);
    PlayTogether(tag, &Aux_BtnAni::ui_out, [tag, onEnd = std::move(onEnd)] {
        Log::Debug("{} out end", tag);
        if (onEnd) onEnd();
    });
}

void Aux_BtnAni::grpClick(const std::string& tag) {
    for (const Ref<Aux_BtnAni> button : PerRun<ButtonsByTag>()[tag]) button->ui_onClick();
}

REGISTER_COMPONENT(Aux_BtnAni);

}  // namespace quintaro
