#pragma once

#include "engine/base/grid.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace quintaro {

// Components that end the life of the effect they sit on.

/// Destroys its object a second after it starts.
class AutoKillEffect : public Component {
public:
    void Start() override;
};

/// Returns its object to the pool `delayTime` seconds after each hand-out.
class SelfKillEffect : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnable() override;

private:
    Routine Expire();

    float delayTime = 1.8f;
};

/// Acts whenever a clip of the skeleton on or below its object completes.
class ClipEndListener : public Component {
public:
    void Awake() override;

protected:
    virtual void OnClipComplete() = 0;

    Ref<Skeleton> skeleton_;
};

/// Returns its object to the pool when a clip completes.
class AnimationEffect_Pool : public ClipEndListener {
    void OnClipComplete() override;
};

/// Destroys its object when a clip completes.
class Aux_SpineFx : public ClipEndListener {
    void OnClipComplete() override;
};

/// The shell of a hatched egg.
class DragonEggEffect : public Aux_SpineFx {};

/// The smoke of a bomb box that has gone off; it hangs there until `BombOut`.
class BombEffectManager : public Component {
public:
    void Bind(Binder& bind) override;
    void Start() override;
    void BombOut();
};

/// The dollop that an ice cream throws; the piece it was aimed at looks iced once it lands.
class IceCreamBlastEffect : public ClipEndListener {
public:
    void OnEnable() override;
    void SetPos(Cell cell) { target_ = cell; }

private:
    void OnClipComplete() override;

    Cell target_;
};

/// An egg being laid; it becomes a piece on its cell.
class DragonBearManager : public ClipEndListener {
public:
    void OnEnable() override;

private:
    void OnClipComplete() override;
};

/// Actions with which a template hides a finished animation.
class AnimEventDestroy : public Component {
public:
    void Bind(Binder& bind) override;
    void InitCallBack(Callback callback) { callBackAction = std::move(callback); }

    /// Only deactivates the object, so that it can be shown again.
    void DestroyGameobject();
    void CompleteCallBack();
    /// Plays the opening of the extra-move gift.
    void ShowEffect();

private:
    Callback callBackAction;
};

}  // namespace quintaro
