#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace quintaro {

/// A one-time notice on how the chewing gum is hit. Its button counts down three seconds before it can be pressed.
class PopupManager_TatagumTips : public Component {
public:
    static void Open();

    void Bind(Binder& bind) override;
    void Awake() override;
    void Update() override;

private:
    void ShowCountdown();
    void OnSureButtonClick();

    Ref<Button> ButtonTake;
    Ref<Text> TextButton;

    std::int64_t Countdown = 3;
    std::int64_t RecordTime = 0;
};

}  // namespace quintaro
