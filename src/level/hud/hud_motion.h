#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// Moves the parts of the level screen in at the start and out after a win, and holds the bonus phase's skip button.
class UIHandler_Level : public Component {
public:
    static inline Ref<UIHandler_Level> Instance;

    /// Adds a button that stays hidden until the bottom bar has come in.
    void AddButton(Ref<Object> button);

    /// Puts the bottom parts out of sight, ready for their entrance.
    void UIMoveIn();
    void UIMoveIn_Bottom();
    /// Clears the stage: the top parts and the board go up, the bottom parts down.
    void UIMoveOut(bool isWin);

    void ShowSkipCanvas();
    void HideSkipCanvas();
    void OnSkipButtonClick();

    /// Plays the victory hero's show; `opened` runs when the won popup is due.
    void VictoryShow(Callback opened);

    void Bind(Binder& bind) override;
    void Awake() override;
};

}  // namespace quintaro
