#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

/// Moves the parts of the level screen in at the start and out after a win, and holds the bonus phase's skip button.
class UIHandler_Level : public Component {
public:
    static inline Ref<UIHandler_Level> Instance;

    /// Puts the bottom parts out of sight, ready for their entrance.
    void UIMoveIn();
    void UIMoveIn_Bottom();
    /// Brings one bottom part in ahead of the others, and answers where in the world it will rest.
    Vec2 BringIn(Ref<Object> part);
    /// Clears the stage: the top parts and the board go up, the bottom parts down.
    void UIMoveOut(bool isWin);

    void ShowSkipCanvas();
    void HideSkipCanvas();
    void OnSkipButtonClick();

    /// Plays the victory hero's show; `opened` runs when the won popup is due.
    void VictoryShow(Callback opened);

    void Bind(Binder& bind) override;
    void Awake() override;

private:
    struct BottomPart {
        Ref<Object> object;
        float restY = 0;
        bool isIn = false;
    };

    void Raise(BottomPart& part, float delay);
    void MoveTopsOut();
    void MoveBottomsOut();

    std::vector<Ref<Object>> _ui_Bottoms;
    std::vector<Ref<Object>> _ui_Tops;
    /// The character on its stand. It is there from the start, and the last to leave.
    Ref<Object> _ui_Hero;
    Ref<Object> skipCanvas;

    std::vector<BottomPart> bottoms_;
};

}  // namespace quintaro
