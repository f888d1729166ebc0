#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quintaro {

/// A button's tween groups (`_in`, `_out`, `_default`, `_click`), and a tag under which a screen's buttons play
/// together.
class Aux_BtnAni : public Component {
public:
    void ui_in(Callback onEnd = {});
    void ui_out(Callback onEnd = {});
    void ui_onClick();

    /// The same for every live button of the tag. A tag without buttons never calls back.
    static void grpIn(const std::string& tag, Callback onEnd = {});
    static void grpOut(const std::string& tag, Callback onEnd = {});
    static void grpClick(const std::string& tag);
};

}  // namespace quintaro
