#pragma once

#include "core/events/level_events.h"
#include "engine/scene/component.h"
#include "screens/streak_strip.h"

namespace quintaro {

class PreLevelGift;

/// The popup before a level: its number, the stars won on it, the gift, and Play. On the map Close just closes it; in a
/// level, where it offers another try, Close leaves for the map.
class PopupManager : public Component {
public:
    /// `type` is `Start` on the map and `Null` in a level.
    static Ref<PopupManager> Open(int level, BottomActivityType type);

    PopupManager();
    void Bind(Binder& bind) override;

    /// Enters the level through the curtain, or offers lives when there is none. Nothing once the popup has ended.
    void EnterGame();
    /// Play was accepted or Close pressed.
    bool HasEnded() const { return isEnd; }

    /// Raised when the player presses Close.
    Signal<> onClosed;

private:
    void InitLevel(int level, BottomActivityType type);
    void ShowLook(bool hard);
    void ShowEvents(BottomActivityType type);
    void ShowBadge(const LevelBadge& badge);
    void HoldButtonsForFirstGift();

    void Play();
    void Close();
    void OpenGift();
    void MoveOut();
    void Leave();

    PreLevelGift& gift;
    Ref<Image> panel_, ribbon_;
    Ref<Text> _textLevel;
    Ref<Object> HardImages, stars_, playButton_, closeButton_, badges_;
    Ref<PopupCanvas_Start_Bottom> strip_;

    int m_level = 1;
    bool isBannerShow = true;
    bool isEnd = false;
};

}  // namespace quintaro
