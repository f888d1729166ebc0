/*
 * Runs the won popup that has reward eggs. The base class records the win in `Start` and then
 * calls `OnRecorded`, which shows the stars and times the panel's slide, the eggs and the theme
 * notice. `ShowNext` uncovers the button, whose click leaves for the map.
 */
#include "screens/won/won_popup.h"

#include "core/island/island_store.h"
#include "core/save/lives.h"
#include "core/util/scene_helpers.h"
#include "engine/engine.h"
#include "screens/screen_parts.h"
#include "screens/won/reward_eggs.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kNewThemeDelay = 1.1f;

}  // namespace

PopupManager_Victory_NoMoney::PopupManager_Victory_NoMoney() : eggs(AddTopic<RewardEggs>(*this)) {}

void PopupManager_Victory_NoMoney::Bind(Binder& bind) {
    WonPopup::Bind(bind);
    bind.Field("m_LevelInfo", m_LevelInfo);
    bind.Field("stars", stars_);
    bind.Field("m_NextButton", m_NextButton);
    bind.Action("next", &PopupManager_Victory_NoMoney::OnNextButtonClick);
}

void PopupManager_Victory_NoMoney::Awake() {
    WonPopup::Awake();
    eggs.ReadRewardList();
}

void PopupManager_Victory_NoMoney::OnRecorded() {
    ShowStars(stars_, win.stars);
    // The sign is turned, so a safe area height of 60 brings the panel to rest at y = -60.
    const float belowNotch = -static_cast<float>(M_Functions::GetSafeAreaHeight());
    tween::AnchoredMoveY(m_LevelInfo, belowNotch, kSlideSeconds).SetEase(Ease::OutBack);
    delayCall(this, kSlideSeconds, [this] { eggs.ItemEggStartAnimation(); });
    delayCall(this, kNewThemeDelay, [this] { ShowNewTheme(); });
}

void PopupManager_Victory_NoMoney::ShowNext() {
    m_NextButton->SetActive(true);
}

void PopupManager_Victory_NoMoney::OnNextButtonClick() {
    // Sets the lock and reads its old value in one step, so a second tap cannot load the map
    // twice.
    if (std::exchange(_isLocked, true)) return;
    eggs.Hide();
    LevelSounds::PlayAudio(M_AudioName::collect_shell_start);
    VIdideData::instance().NewItem = true;
    PlayClick();
    M_GameData::UpdateHeart();
    // The map must be pointed before the next call loads it.
    PointMapAtNextLevel(win);
    LeaveWonLevel(false);
}

REGISTER_COMPONENT(PopupManager_Victory_NoMoney);

}  // namespace quintaro
