/*
 * Draws the player's coins, lives and wait for free coins from the save, and flies coins and icons
 * into the bar. Awake connects the signals through which other code asks for a redraw or a flight,
 * and Start draws everything once. A coin flight replaces the one before it, counts up a figure of
 * its own as coins land and ends by reading the saved balance again. The lives are worked out in
 * checkTime; Update then moves the clock on each second and returns to checkTime when a life is
 * due.
 */
#include "map/top_bar.h"

#include "core/island/island_store.h"

#include "core/save/game_data.h"
#include "core/tuning/vals.h"
#include "core/util/analytics_names.h"
#include "core/util/formatting.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "map/maps_manager.h"
#include "platform/native/facade.h"
#include "platform/native/maker_sdk.h"
#include "toolkit/coin_flight.h"
#include "toolkit/screen_basics.h"
#include "toolkit/shop_requests.h"
#include "toolkit/time_left.h"

namespace quintaro {

REGISTER_COMPONENT(HeadInMap);

namespace {

using namespace M_GameData;

constexpr int kFewCoins = 50;
constexpr int kFewFlyingCoins = 5;
constexpr int kManyFlyingCoins = 10;
/// By then the slowest coin has landed.
constexpr float kSettleSeconds = 1.2f;
constexpr float kIconFlightSeconds = 0.9f;
constexpr float kReloadSeconds = 0.1f;
const Vec2 kOutOfSight{999999, 99999};

// Whole seconds, so that comparing with checkedAt_ shows a change once a second and not on each
// frame.
int64_t WallSecond() {
    return static_cast<int64_t>(Time::LocalSeconds());
}

/// A tap sounds even while a new level waits to be revealed, but then opens nothing.
bool TakesTap() {
    PlayClick();
    return !getIsOpenNewLevel();
}

}  // namespace

void HeadInMap::Bind(Binder& bind) {
    bind.Field("m_Gold", m_Gold);
    bind.Field("m_heart", m_heart);
    bind.Field("m_Timer", m_Timer);
    bind.Field("_timerFullTxt", _timerFullTxt);
    bind.Field("_goldImgTrans", _goldImgTrans);
    bind.Field("AddHeart_Image", AddHeart_Image);
    bind.Field("LifeUnlimitedImage", LifeUnlimitedImage);
    bind.Field("Lerp_Origin", Lerp_Origin);
    bind.Field("Lerp_End", Lerp_End);
    bind.Field("m_root", m_root);
    bind.Field("_heartTrans", _heartTrans);
    bind.Field("_goldTrans", _goldTrans);
    bind.Field("_flySlots", _flySlots);
    bind.Action("gold", &HeadInMap::OnGoldClick);
    bind.Field("GoldAdsButton", GoldAdsButton);
    bind.Field("goldAdsTimeText", goldAdsTimeText);
    bind.Field("goldAdsTimeGo", goldAdsTimeGo);
    bind.Field("AdsRedPoint", AdsRedPoint);
    bind.Action("heart", &HeadInMap::OnHeartClick);
    bind.Action("goldAds", &HeadInMap::GoldAdsClick);
    bind.Field("_goldPig", _goldPig);
    bind.Field("goldenPigButtonCurve", goldenPigButtonCurve);
    bind.Field("goldenPigButtonScaleAppear", goldenPigButtonScaleAppear);
    bind.Field("_MoveCurve", _MoveCurve);
    bind.Field("_ScaleCurve", _ScaleCurve);
    bind.Field("_ColorCurve", _ColorCurve);
    bind.Field("noviceButton", noviceButton);
    bind.Field("noviceTimeText", noviceTimeText);
    bind.Field("weeklyButton", weeklyButton);
    bind.Field("weeklyTimeText", weeklyTimeText);
    bind.Field("skinButtonSummer", skinButtonSummer);
    bind.Field("saleSkinTimeText", saleSkinTimeText);
    bind.Field("SpecialOfferButton", SpecialOfferButton);
    bind.Field("MonthlyActivityCalendarBtn", MonthlyActivityCalendarBtn);
    bind.Field("GetGoldenPigCanvas", GetGoldenPigCanvas);
    bind.Field("NoviceCanvas", NoviceCanvas);
    bind.Field("WeeklyCanvas", WeeklyCanvas);
    bind.Field("SkinSaleSummerCanvas", SkinSaleSummerCanvas);
    bind.Field("FreeCoin", FreeCoin);
    bind.Field("m_SpecialOffer", m_SpecialOffer);
    bind.Field("MonthlyActivityCalendar", MonthlyActivityCalendar);
    bind.Field("SkinSystem", SkinSystem);
    bind.Action("pig", &HeadInMap::ClickGoldenPigBtn);
    bind.Action("novice", &HeadInMap::ClickNoviceButton);
    bind.Action("weekly", &HeadInMap::ClickWeeklyButton);
    bind.Action("skinSale", &HeadInMap::ClickSkinSaleSummerButton);
    bind.Action("specialOffer", &HeadInMap::OnSpecialOfferClick);
    bind.Field("RoleHeadUI", RoleHeadUI);
    bind.Field("RoleHeadTargetBubble", RoleHeadTargetBubble);
    bind.Field("m_WishListProGressRate_Text", m_WishListProGressRate_Text);
    bind.Field("m_WishListProGressRare_Image", m_WishListProGressRare_Image);
    bind.Field("m_TargetIcon", m_TargetIcon);
    bind.Field("BuildingIcon", BuildingIcon);
    bind.Action("wishHead", &HeadInMap::HeadWishListButtonClick);
}

void HeadInMap::Awake() {
    Instance = this;
    // Recorded before MoveInCamera can move the root, since this is the place it brings the bar
    // back to.
    m_ori_pos = m_root->anchoredPosition();
    TopBarRequests& requests = PerRun<TopBarRequests>();
    requests.refreshGold.Connect(this, [this] { refreshGold(); });
    requests.refreshWithGold.Connect(this, [this](int coins) { refreshWithGold(coins); });
    requests.checkTime.Connect(this, [this] { checkTime(); });
    requests.flyGold.Connect(this, [this](GoldFlyType type, bool isDouble) {
        const CoinFlight flight = CoinFlight::Of(type, isDouble);
        // Nothing is credited here, as the balance is taken to hold these coins already: with 120
        // saved and 100 flying, the counter starts at 20 and climbs to 120. A balance below the
        // flight's total starts it at 0.
        StartFlight(flight, {}, std::max(GetPlayerGold() - flight.Total(), 0), nullptr);
    });
    Signals().livesChanged.Connect(this, [this] { checkTime(); });
}

void HeadInMap::Start() {
    // The wish's display must not keep the coins and lives from being drawn.
    Guarded([this] { SetUpWishList(); });
    refreshGold();
    checkTime();
    SetUpGoldenPig();
    SetUpOfferButtons();
    const bool freeCoins = getLastLevel() >= Vals::Inst()._goldAdsStartLevel;
    GoldAdsButton->SetActive(freeCoins);
    if (freeCoins) {
        UpdateGoldAdsTime();
        Aux_CorvaneAndroid::Instance().GAEvent(M_Functions::Event_Count_AdsAppear_Video_GoldAds);
        LF_NimboSDK::evt_showRewardVideoButton(M_Functions::Event_Count_AdsShow_Video_GoldAds);
    }
}

void HeadInMap::UpdateGoldAdsTime() {
    // Stopping the old routine keeps a single loop writing to the label, however often this is
    // called.
    goldAdsTimer_.Stop();
    goldAdsTimer_ = StartRoutine(TimerGoldAdsCount(), "TimerGoldAdsCount");
}

// It runs while the bar does: the wait ends, and the day's videos run out elsewhere or come back at midnight, while the
// map is open.
Routine HeadInMap::TimerGoldAdsCount() {
    // Each pass draws before it waits, so the button is right as soon as the routine starts.
    while (true) {
        const bool ready = IsGoldAdsReady();
        goldAdsTimeGo->SetActive(!ready);
        if (!ready) goldAdsTimeText->SetText(M_Functions::GetTimerInHMS(GoldAdsTimeCountDownInSeconds()));
        // The wait being over calls for a video only while the day has one left to show.
        AdsRedPoint->SetActive(ready && Aux_CorvaneAndroid::Instance().rwAdsVideoLeft() > 0);
        co_await UntilTheWallSecondTurns();
    }
}

void HeadInMap::GoldAdsClick() {
    // The lock is asked before the sound, so a tap that it turns away is silent and opens no
    // second popup.
    if (Common_Expand::isTimeLock("GoldAdsClick", 1)) return;
    PlayClick();
    Instantiate(FreeCoin);
}

void HeadInMap::Update() {
    // ShowTimer or the checkTime it calls renews checkedAt_, so this passes once per wall second.
    // With full lives the timer is hidden and nothing runs.
    if (m_Timer->object()->activeSelf() && WallSecond() != checkedAt_) ShowTimer();
}

void HeadInMap::refreshGold(float delay) {
    // The balance is read when the delay is over, not when the call is made, so changes in between
    // are shown too.
    delayCall(this, delay, [this] { refreshWithGold(GetPlayerGold()); });
}

void HeadInMap::refreshWithGold(int coins) {
    m_Gold->SetNumber(coins);
}

void HeadInMap::checkTime() {
    // While lives are unlimited the save regains none; the display is still redrawn.
    if (!GetLifeUnlimitedTime()) UpdateHeart();
    ShowLives();
}

void HeadInMap::ShowLives() {
    const auto unlimitedTime = GetLifeUnlimitedTime();
    // Three displays follow from this. Unlimited time hides the number and shows its own image and
    // time left; full lives show the full label without a clock; otherwise the number, the add
    // image and the countdown appear.
    const bool full = !unlimitedTime && getHeart() == GetHeartUpperLimitCount();
    m_heart->SetNumber(getHeart());
    m_heart->object()->SetActive(!unlimitedTime);
    LifeUnlimitedImage->SetActive(unlimitedTime.has_value());
    AddHeart_Image->SetActive(!unlimitedTime && !full);
    _timerFullTxt->SetActive(full);
    m_Timer->object()->SetActive(!full);
    m_Timer->SetText(unlimitedTime.value_or(fmt::format("{:02}:{:02}", getTimer() / 60, getTimer() % 60)));
    checkedAt_ = WallSecond();
    // With 90 seconds to go at second 1000, the label reads 01:30 and the life is due at 1090.
    // Under unlimited lives the due time is now, so the next second leads ShowTimer back to
    // checkTime, which reads the remaining time afresh.
    lifeDueAt_ = unlimitedTime ? checkedAt_ : checkedAt_ + getTimer();
}

// The countdown follows the wall clock rather than the frames, so it stays right when the machine has slept.
void HeadInMap::ShowTimer() {
    const int64_t now = WallSecond(), left = lifeDueAt_ - now;
    // A clock that was set back also ends here: lifeDueAt_ was reckoned from the later time, and
    // the countdown would come out too long.
    if (left <= 0 || now < checkedAt_) return checkTime();
    checkedAt_ = now;
    m_Timer->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
}

void HeadInMap::OnGoldClick() {
    if (TakesTap()) OpenCoinShop();
}

void HeadInMap::OnHeartClick() {
    // TakesTap stands first so that the click sounds even when unlimited lives keep the offer
    // shut.
    if (TakesTap() && !IsLifeUnlimited()) OpenLivesOffer();
}

void HeadInMap::OnSpecialOfferClick() {
    if (TakesTap()) ClickSpecialOfferButton();
}

void HeadInMap::AddGoldFly(int total, ResourceItemType itemType, int bonusId, Callback onLanded, bool credit) {
    const int coins = total > kFewCoins ? kManyFlyingCoins : kFewFlyingCoins;
    // Read before the credit below. With 200 saved and 57 to add, crediting starts the counter at
    // 200. Without credit the caller has added the coins already, so 257 less 57 gives the same
    // start.
    const int shown = GetPlayerGold() - (credit ? 0 : total);
    Aux_CorvaneAndroid::Instance().umengBonus_Gold(bonusId, total);
    if (credit) AddPlayerGold(total, itemType);
    // A total of 57 flies as 10 coins with a share of 5 and a correction of 7, as 10 times 5 plus
    // 7 is 57. A total of 50 is not above the limit and flies as 5 coins of 10.
    StartFlight({.coins = coins, .share = total / coins, .correction = total % coins}, _goldImgTrans->position(),
                std::max(shown, 0), std::move(onLanded));
}

void HeadInMap::AddGoldFlyFrom(const CoinFlight& flight, Vec3 from, ResourceItemType itemType) {
    // Must be read before AddPlayerGold, or the flight's coins would be counted twice until the
    // last refresh.
    const int shown = GetPlayerGold();
    if (flight.bonusId) Aux_CorvaneAndroid::Instance().umengBonus_Gold(*flight.bonusId, flight.Total());
    AddPlayerGold(flight.Total(), itemType);
    StartFlight(flight, from, shown, nullptr);
}

void HeadInMap::StartFlight(CoinFlight flight, Vec3 from, int shown, Callback onLanded) {
    // The stopped flight loses its closing refresh. The new one makes its own, so the counter
    // still ends on the saved balance.
    _coGoldFly.Stop();
    _coGoldFly = StartRoutine(CountCoinsIn(flight, from, shown, std::move(onLanded)));
}

Routine HeadInMap::CountCoinsIn(CoinFlight flight, Vec3 from, int shown, Callback onLanded) {
    // `land` is a std::function and may be copied; behind the shared pointer, each copy adds to
    // the same count.
    const auto count = std::make_shared<int>(shown);
    const std::function<void(int)> land = [this, count, onLanded](int worth) {
        refreshWithGold(*count += worth);
        _goldImgTrans->Get<Animation>()->Play();
        if (onLanded) onLanded();
    };
    co_await FlyCoins(flight, object(), from, _goldImgTrans->position(), land);
    co_await Seconds(kSettleSeconds);
    // The count knows only its start and the coins that landed. Reading the save corrects it for
    // whatever was earned or spent during the flight.
    refreshGold();
}

void HeadInMap::TakeIcon(Ref<Object> icon) {
    // Once the pig button has been removed, its icon takes the ordinary flight below.
    if (getLastLevel() == Vals::Inst()._goldenPigLevel && _goldPig) return UnlockGoldPig(icon);
    icon->SetParent(object());
    tween::Move(icon, Vec2(GetEffectPos(0)), kIconFlightSeconds).SetEase(Ease::InOutCubic);
    // Move and shrink last equally long, so the icon vanishes as it reaches the left end of the
    // line; the shrink's completion then destroys it.
    tween::Scale(icon, 0, kIconFlightSeconds).SetEase(Ease::InBack).OnComplete(icon, [icon] { Destroy(icon); });
}

HeadInMap::FlySlot HeadInMap::FlySlotNamed(std::string_view name) const {
    for (const Ref<Object> slot : _flySlots->children()) {
        if (slot->name == name) return {slot, slot->Find("Count"), slot->Find("Return")};
    }
    return {};
}

// The views borrow the slots' names, so use them only while the slots exist and keep those names.
std::vector<std::string_view> HeadInMap::FlySlotNames() const {
    std::vector<std::string_view> names;
    for (const Object* slot : _flySlots->childList()) names.push_back(slot->name);
    return names;
}

Vec2 HeadInMap::GetHeartPos() const {
    return m_heart->object()->position();
}

// A fraction of 0.5 lies halfway between the two ends; the depth is 0 whatever theirs is.
Vec3 HeadInMap::GetEffectPos(float fraction) const {
    return Vec3(Lerp<Vec2>(Lerp_Origin->position(), Lerp_End->position(), fraction), 0);
}

void HeadInMap::MoveInCamera(bool shown) {
    // The root is moved far away, not switched off, so the clock and the running flights carry on
    // while the bar is out of view.
    m_root->SetAnchoredPosition(shown ? m_ori_pos : kOutOfSight);
}

void HeadInMap::OnDestroy() {
    RemoveMonthlyEffect();
}

void HeadInMap::ClearData() {
    RemoveMonthlyEffect();
    // The store is emptied before the island reloads, so that the old island is not read back in.
    Prefs().DeleteAll();
    // The island held in memory would be written back by its next save: it goes with the store.
    VIdideData::instance().ReLoad();
    delayCall(this, kReloadSeconds, MapsManager::LoadNewScene);
}

}  // namespace quintaro
