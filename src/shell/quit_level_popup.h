#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quintaro {

class LanguageUITxt;
class TweenComponent;

/// Asks whether to leave the level, listing the event progress that would be lost.
class ExitLevelManager : public Component {
public:
    /// Confirming leaves for the map; given `onConfirm`, it runs that instead and closes the popup.
    static Ref<ExitLevelManager> Open(Callback onConfirm = {});
    /// Closes the curtain and loads the map, leaving lives and counters as they are.
    static void LeaveForMap();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Stays in the level.
    void ui_btnClose();
    /// Leaves without discarding the level's counters.
    void ExitActivityLevel();

private:
    void ui_btnExit();
    void ui_destroy();
    void Close();
    void ListLosses();

    std::vector<Ref<TweenComponent>> _out;
    Ref<Object> _bgRect;
    /// The question and its picture, which say whether a life is at stake.
    Ref<LanguageUITxt> _question, _lossesHeading;
    Ref<Image> _icon;
    Ref<Object> losses_;
    Ref<Object> loseItemsGo;

    Callback onConfirm_;
    bool isEnd = false;
    bool isLeaving_ = false;
};

}  // namespace quintaro
