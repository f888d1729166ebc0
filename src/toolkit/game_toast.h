#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace quintaro {

/// A one-line notice that slides down from the top, stays a while and destroys itself. It takes no input.
class GameToast : public Component {
public:
    /// A new toast (template "LevelRes/GameToast"), hidden until `SetText`.
    static Ref<GameToast> Create();

    /// Shows `message` for `timeStay` seconds, in place of whatever was showing; `isLoop` adds moving dots.
    void SetText(std::string message, float timeStay, bool isLoop = false);
    /// Slides away, then destroys itself.
    void MoveOut();
    /// Goes at once.
    void ui_destroy();

    void Bind(Binder& bind) override;
    void Awake() override;

private:
    void StopMotions();
    Routine Stay(float seconds);
    Routine CycleDots(std::string message);

    Ref<Text> m_text;
    Ref<Object> PosRect;
    Ref<Image> curtain;
    Curve Curve_MoveIn;
};

}  // namespace quintaro
