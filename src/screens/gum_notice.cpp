/*
 * Keeps a notice's button locked until a short countdown has run out. Awake takes the starting
 * time, Update subtracts the time that passed, and ShowCountdown brings the button in line after
 * each change. The notice is recorded as seen only when the button is pressed.
 */
#include "screens/gum_notice.h"

#include "core/save/settings.h"
#include "core/util/wall_clock.h"
#include "engine/engine.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr float kLockedAlpha = 0.6f;

}  // namespace

void PopupManager_TatagumTips::Open() {
    Instantiate(Template("LevelRes/Screens/TatagumTips"));
}

void PopupManager_TatagumTips::Bind(Binder& bind) {
    bind.Field("ButtonTake", ButtonTake);
    bind.Field("TextButton", TextButton);
    bind.Action("ok", &PopupManager_TatagumTips::OnSureButtonClick);
}

void PopupManager_TatagumTips::Awake() {
    // Without a starting time the first Update would subtract the whole time stamp and unlock the
    // button at once.
    RecordTime = M_Functions::GetTimeStampToInt64();
    ShowCountdown();
}

void PopupManager_TatagumTips::Update() {
    // A clock that was set back costs one tick, and does not lock the player in until it has caught up.
    const std::int64_t now = M_Functions::GetTimeStampToInt64();
    const std::int64_t passed = now - std::exchange(RecordTime, now);
    if (passed <= 0) return;
    Countdown -= passed;
    ShowCountdown();
}

void PopupManager_TatagumTips::ShowCountdown() {
    // Countdown may fall below zero, which counts as unlocked too.
    const bool locked = Countdown > 0;
    TextButton->SetText(Words(LanguageText::Quit_OK) + (locked ? std::to_string(Countdown) : ""));
    ButtonTake->interactable = !locked;
    ButtonTake->object()->alpha = locked ? kLockedAlpha : 1;
}

void PopupManager_TatagumTips::OnSureButtonClick() {
    M_GameData::SetTatagumTips(1);
    Destroy(object());
}

REGISTER_COMPONENT(PopupManager_TatagumTips);

}  // namespace quintaro
