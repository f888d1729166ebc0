/*
 * Runs the won popup that shows money for the win. `Awake` works out `CurrenLevelMoney`, which a
 * theme bonus can raise and a watched video can double before Next flies it to the counter. Each
 * change is made to that field first and then shown through `ShowLevelMoney`. Next, or the timer
 * after a video, takes the lock, plays the flight and only then leaves for the map.
 */
#include "screens/won/won_popup_with_money.h"

#include "core/effects/pool_master.h"
#include "core/island/island_store.h"
#include "core/island/map_config.h"
#include "core/save/game_data.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/hud/score_bar.h"
#include "platform/native/maker_sdk.h"
#include "platform/rewarded_video.h"
#include "platform/while_alive.h"
#include "screens/screen_parts.h"
#include "screens/won/money_flight.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

constexpr int kThemeBonus = 1000;
constexpr float kThemeBonusDelay = 1;
constexpr float kSwellScale = 2;
constexpr float kSwellSeconds = 0.3f;
constexpr float kAutoNextDelay = 0.5f;
constexpr float kIconShrinkSeconds = 0.2f;
constexpr float kCountSeconds = 1.7f;
constexpr float kFlightSeconds = 1.9f;
constexpr float kDisabledAlpha = 0.5f;

// The saved count is not cleared at midnight: a saved day older than today just makes it read as 0
// until the next video overwrites it.
int DoublesToday() {
    // A clock turned back to an earlier day counts the videos of the last day watched.
    const bool today = M_GameData::GetDoubleMoneyAdsShowDay() >= M_Functions::GetTodaysDate();
    return today ? M_GameData::GetDoubleMoneyAdsShowTimes() : 0;
}

}  // namespace

void PopupManager_Victory_New::Bind(Binder& bind) {
    WonPopupWithSale::Bind(bind);
    bind.Field("m_DoubleAdsButton", m_DoubleAdsButton);
    bind.Field("m_DoubleAdsProgress", m_DoubleAdsProgress);
    bind.Field("m_MoneyIcon", m_MoneyIcon);
    bind.Field("m_MoneyEndTransform", m_MoneyEndTransform);
    bind.Field("m_ExtraMoneyBegin", m_ExtraMoneyBegin);
    bind.Field("m_LevelMoneyAmount", m_LevelMoneyAmount);
    bind.Field("m_UserAllMoney", m_UserAllMoney);
    bind.Action("next", &PopupManager_Victory_New::OnNextButtonClick);
    bind.Action("double", &PopupManager_Victory_New::OnDoubleAdsButtonClick);
}

void PopupManager_Victory_New::Awake() {
    // Has to run first, since it sets `CurrenLevel`, which `GetLevelMoney` compares with.
    WonPopup::Awake();
    CurrenLevelMoney = GetLevelMoney();
}

void PopupManager_Victory_New::OnRecorded() {
    if (win.level == 1) LF_NimboSDK::evt_guideClick(1);
    M_GameData::TriggerLevelWinEvent(win.level, win.stars);
    ShowLevelMoney(CurrenLevelMoney);
    m_UserAllMoney->SetNumber(VIdideData::Data().money);
    ChangeDoubleAdsProgress();
    ShowNewTheme();
    Win_loop = SpawnOver(PoolType::fx_win_loop, m_MoneyIcon);
    PoolMaster::SetFollowTarget(Win_loop, m_MoneyIcon);
    // The bonus flies only when the next level opens a theme; otherwise the amount stays as
    // `Awake` found it.
    if (_isNewTheme) StartRoutine(ExtraMoneyFly());
}

// Runs in `Awake`, before `win` is filled, so the stars come from the score bar. A saved `lv` that
// has reached `CurrenLevel` earns 0.
int PopupManager_Victory_New::GetLevelMoney() const {
    if (VIdideData::Data().lv >= CurrenLevel) return 0;
    const WinMoneyAddSetting& money = MapConfig::instance().winMoneySet;
    // With a base of 100 and a `star2` of 50, two lit stars give 150, and no stars give the base
    // alone. `at` throws for a star count outside 0 to 3.
    return money.baseAdd +
           std::array{0, money.star1, money.star2, money.star3}.at(UIHeadManager::Instance->scoreBar.lightStar);
}

void PopupManager_Victory_New::ShowLevelMoney(int money) const {
    m_LevelMoneyAmount->SetText("x" + std::to_string(money));
}

void PopupManager_Victory_New::ChangeDoubleAdsProgress() const {
    const int used = DoublesToday();
    const bool available = used < kDoublesPerDay;
    // After two videos the first two marks are lit. After the fifth the button is disabled and all
    // the marks go dark.
    for (int mark = 0; mark < kDoublesPerDay; ++mark) m_DoubleAdsProgress[mark]->SetActive(available && mark < used);
    m_DoubleAdsButton->interactable = available;
    m_DoubleAdsButton->object()->alpha = available ? 1 : kDisabledAlpha;
}

Routine PopupManager_Victory_New::ExtraMoneyFly() {
    co_await Seconds(kThemeBonusDelay);
    const Ref<Object> amount = m_LevelMoneyAmount->object();
    const Ref<Object> bonus = SpawnOver(PoolType::fx_win_fly01, m_ExtraMoneyBegin);
    const float seconds = FlightSecondsFrom(bonus->position().y);
    tween::Move(bonus, Vec2(amount->position()), seconds).SetEase(Ease::InQuad);
    co_await Seconds(seconds);
    PoolMaster::DespawnItem(bonus);
    CurrenLevelMoney += kThemeBonus;
    // Two yoyo loops swell the amount for 0.3 seconds and shrink it for another 0.3. The wait
    // below covers the first half, so the number changes at its largest.
    tween::Scale(amount, kSwellScale, kSwellSeconds).SetLoops(2, LoopType::Yoyo);
    co_await Seconds(kSwellSeconds);
    ShowLevelMoney(CurrenLevelMoney);
    BurstOver(PoolType::fx_win_bomb02, amount);
}

// Each check that fails ends the click before a video is asked for. The lock is not taken here, as
// `CompleteDoubleAdvideo` goes on through `OnNextButtonClick`, which would then refuse.
void PopupManager_Victory_New::OnDoubleAdsButtonClick() {
    if (_isLocked) return;
    ReportVideoButtonClick(M_Functions::Event_Count_AdsShow_Video_DoubleMoney);
    if (!Facade().IsNetworkReachable()) return Facade().GAEvent(M_Functions::Event_Count_PreGift_AdsNoNet);
    Facade().umengEvent_Count(M_Functions::Event_Count_ClickLevelPack);
    if (Facade().ShowNoAdsTip()) return;
    Facade().GAEvent(M_Functions::Event_Count_DoubleMoney_AdsReady);
    Facade().showAdVideo(M_Functions::Event_Count_AdsShow_Video_DoubleMoney, {},
                         WhileAlive(this, [this] { CompleteDoubleAdvideo(); }));
}

void PopupManager_Victory_New::CompleteDoubleAdvideo() {
    // The button's visibility doubles as the mark that the reward was given: it is hidden below,
    // so a second completion neither counts nor doubles again.
    if (!m_DoubleAdsButton->object()->activeSelf()) return;
    m_DoubleAdsButton->object()->SetActive(false);
    // The count must be saved before the day. With 5 videos yesterday, `DoublesToday` is 0 and 1
    // is saved; had today's date been stored first, it would read 5 and save 6.
    M_GameData::SetDoubleMoneyAdsShowTimes(DoublesToday() + 1);
    // Keeps the later of the two days, so turning the clock back does not move the saved day back
    // and free the count.
    M_GameData::SetDoubleMoneyAdsShowDay(
        std::max(M_GameData::GetDoubleMoneyAdsShowDay(), M_Functions::GetTodaysDate()));
    CurrenLevelMoney *= 2;
    ShowLevelMoney(CurrenLevelMoney);
    // Goes on without a tap. If the player taps Next within the half second, the lock makes this
    // call do nothing.
    delayCall(this, kAutoNextDelay, [this] { OnNextButtonClick(); });
}

void PopupManager_Victory_New::OnNextButtonClick() {
    if (std::exchange(_isLocked, true)) return;
    LevelSounds::PlayAudio(M_AudioName::collect_shell_start);
    PoolMaster::DespawnItem(Win_loop);
    if (CurrenLevelMoney != 0) FlyMoney();
    // The flight gets 1.9 seconds, a little more than the 1.7 of the count. With no money the
    // delay is 0 and the map follows at once.
    delayCall(this, CurrenLevelMoney != 0 ? kFlightSeconds : 0.0f, [this] {
        PlayClick();
        M_GameData::UpdateHeart();
        PointMapAtNextLevel(win);
        LeaveWonLevel(false);
    });
}

void PopupManager_Victory_New::FlyMoney() {
    MoneyFly(this, m_MoneyIcon->position(), m_MoneyEndTransform->position(), CurrenLevelMoney);
    tween::Scale(m_MoneyIcon, 0.0f, kIconShrinkSeconds).SetEase(Ease::InBack);
    // Counts the amount down while the total rises by the same steps: with 5000 saved and 300 to
    // fly, the counter runs from 4700 to 5000. It is held at 0 when the saved total is smaller
    // than what is left.
    tween::Value(this, static_cast<float>(CurrenLevelMoney), 0, kCountSeconds, [this](float left) {
        ShowLevelMoney(RoundToInt(left));
        m_UserAllMoney->SetNumber(std::max(0, VIdideData::Data().money - RoundToInt(left)));
    });
}

REGISTER_COMPONENT(PopupManager_Victory_New);

}  // namespace quintaro
