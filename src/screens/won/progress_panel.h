#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

class TweenComponent;

/// The panel between the hero's show and the won popup that lists what the win brings the running events.
class Victory_Level : public Component {
public:
    /// Shows the panel for a moment and then runs `action`. False, with nothing shown or run, when there is nothing to
    /// list. Call it once, before the win is recorded: it also decides whether the win earns an event's heart.
    static bool IsShow(Callback action);

    void Bind(Binder& bind) override;

private:
    Routine Show(Callback action);

    std::vector<Ref<TweenComponent>> _out;
    Ref<Object> _bgRect;
    Ref<Object> loseItemsGo;
};

}  // namespace quintaro
