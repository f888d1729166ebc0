/*
 * Asks the player whether to continue a level that has run out of moves, first with the store's
 * panel and then with one for coins. A purchase, a payment in coins or a lucky video revives the
 * level; declining uses up its continues. Each way out goes through Leave, which sets isEnd, and
 * the handlers test that flag because videos, purchases and questions can answer after the offer
 * has closed. The price and the reports depend on ReviveTime, so they are worked out before the
 * level is revived.
 */
#include "level/boosters/continue_offer.h"

#include "board/engine/game_play.h"
#include "core/save/game_data.h"
#include "core/sound/level_sounds.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "level/boosters/till.h"
#include "level/hud/goal_slots.h"
#include "level/hud/level_menu.h"
#include "level/rules/level_ending.h"
#include "level/skill/heroes.h"
#include "level/skill/level_skill.h"
#include "platform/native/facade.h"
#include "platform/native/products.h"
#include "platform/rewarded_video.h"
#include "platform/store_purchase.h"
#include "platform/while_alive.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

using namespace M_Functions;

constexpr int kFirstPrice = 80;
/// Of ten videos, so many continue the level outright; the others lower the price.
constexpr int kFreeInTen = 3;
constexpr float kEntranceSeconds = 1;
constexpr float kLeaveSeconds = 0.5f;
// Panels enter from this height and leave to it.
constexpr float kAwayY = -2600;
const Colour kFinishedColour{1 / 255.0f, 209 / 255.0f, 153 / 255.0f, 1};

/// By the continues bought so far; the last entry stands for any more.
constexpr std::array kClickEvents{Event_Fail_Revive1_Click, Event_Fail_Revive2_Click, Event_Fail_Revive3_Click,
                                  Event_Fail_Revive_Click};
constexpr std::array kBoughtEvents{Event_Fail_Revive_Complete, Event_Fail_Revive2_Complete, Event_Fail_Revive3_Complete,
                                   Event_Fail_Revive_Complete};

LevelEnding& Ending() {
    return LevelManager::Instance->ending;
}

// The price doubles with each continue: 80, 160, 320, 640 for a ReviveTime of 0 to 3. An int holds
// the result up to a ReviveTime of 24.
int FullPrice() {
    return kFirstPrice << Ending().ReviveTime;
}

// The index stops at the last entry, so a ReviveTime of 5 reports entry 3. Call this before
// reviving, or the report may name the wrong continue.
void ReportByContinues(const std::array<const char*, 4>& events) {
    Facade().GAEvent(events[std::min(Ending().ReviveTime, SizeOf(events) - 1)]);
}

// With 7 of 10 the slot shows as lacking, with 10 or 12 of 10 as finished. A goal that needs
// nothing is hidden. The colour is only ever set to the finished one, which suits slots that are
// filled once, when the popup opens.
void initTarget(Object& slot, const GoalProgress& goal) {
    slot.SetActive(goal.NeedCount > 0);
    slot.Get<Image>("Target")->picture = goal.m_TargetSprite;
    slot.Child("Target")->SetAngle(goal.ImageRotation);

    const bool isFinished = goal.OwnCount >= goal.NeedCount;
    const Ref<Text> count = slot.Get<Text>("Text_Count");
    count->SetText(GoalCountText(goal.OwnCount, goal.NeedCount));
    if (isFinished) count->colour = kFinishedColour;
    slot.Child("Image_Full")->SetActive(isFinished);
    slot.Child("Image_Leak")->SetActive(!isFinished);
}

// The panel stops taking taps before it moves. Its entrance may still be running and would fight
// the exit, so that is killed first.
void SlideAway(Ref<Object> panel) {
    panel->catchesPointer = false;
    tween::Kill(panel);
    tween::AnchoredMoveY(panel, kAwayY, kLeaveSeconds).SetEase(Ease::InBack);
}

}  // namespace

REGISTER_COMPONENT(BuyMovesManager);

// An offer that is already sliding away does not block a new one, whose Awake then takes over
// Instance.
void BuyMovesManager::Open() {
    if (!Instance || !Instance->isWaiting()) Instantiate(Template("LevelRes/Boosters/BuyMoves"));
}

void BuyMovesManager::Bind(Binder& bind) {
    bind.Field("scaler", scaler);
    bind.Field("newIpa", newIpa);
    bind.Field("curtain", curtain_);
    bind.Field("newipa_priceText", newipa_priceText);
    bind.Field("Button_PlayOn", Button_PlayOn);
    bind.Field("DiscountButton_PlayOn", DiscountButton_PlayOn);
    bind.Field("Button_Ads", Button_Ads);
    bind.Field("goalRows", goalRows_);
    bind.Field("anim", anim);
    bind.Field("coinBar", coinBar_);
    bind.Action("decline", &BuyMovesManager::OnDeclineClick);
    bind.Action("payCoins", &BuyMovesManager::OnCoinsClick);
    bind.Action("watchVideo", &BuyMovesManager::OnVideoClick);
    bind.Action("BuyButtonClick", &BuyMovesManager::BuyButtonClick);
    bind.Action("CloseButtonClick", &BuyMovesManager::CloseButtonClick);
    bind.Action("InActivityFail", &BuyMovesManager::InActivityFail);
}

void BuyMovesManager::Awake() {
    Instance = this;
    // The price is fixed on opening. OnCoinsClick charges this same field, so the player pays what
    // the button shows.
    GoldNeeds = PriceForPlayer(FullPrice());
    Button_PlayOn->Get<Text>("Text_Count")->SetNumber(GoldNeeds);
    Button_PlayOn->Child("GoldImg_VIP")->SetActive(M_GameData::IsVIPPlayer());
    newipa_priceText->SetText(M_GameData::GetConsumePriceByID(LF_IAP_Products::consumes_revive1st));
    ShowGoals();

    DressHero(*anim, LevelManager::Instance->skill.Index());
    anim->Play("UI_RC2");
    anim->Queue("UI_XH3", true);
    tween::FadeGroup(curtain_, 0, kLeaveSeconds).From();
    tween::AnchoredMoveY(newIpa, kAwayY, kEntranceSeconds).From().SetEase(Ease::OutQuint);
    tween::AnchoredMoveY(Button_Ads, kAwayY, kEntranceSeconds).From().SetDelay(0.1f).SetEase(Ease::OutQuint);

    LevelSounds::PlayAudio(M_AudioName::PopShow);
    Facade().GAEvent(Event_Fail_Revive1_Appear);
    Facade().umengEvent_Count(Event_Count_PageRevive_Show);
}

// Slots count from 1 and children from 0, so slot 1 fills child 0. Each row needs its children in
// slot order, at least as many as there are slots.
void BuyMovesManager::ShowGoals() {
    for (Ref<Object> row : goalRows_) {
        for (int slot = 1; slot <= GoalSlots::kCount; ++slot) {
            initTarget(*row->child(slot - 1), UIHeadManager::Instance->goals.GetLevelTarget(slot));
        }
    }
}

void BuyMovesManager::ShowCoinPanel() {
    // Both closing the store's panel and a video's discount lead here; whichever comes second
    // finds the panel already shown.
    if (scaler->activeSelf()) return;
    SlideAway(newIpa);
    scaler->SetActive(true);
    // It takes no taps until it is there, so that a double tap on the store's panel does not go on to it.
    scaler->catchesPointer = false;
    tween::Scale(scaler, 0, kLeaveSeconds).From().SetDelay(0.15f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        scaler->catchesPointer = true;
    });
}

// Closing the store's panel is not yet an answer; it only brings up the coin panel.
void BuyMovesManager::CloseButtonClick() {
    if (isEnd) return;
    PlayClick();
    ShowCoinPanel();
}

// Declining, paying and watching share one lock, so a quick tap on a second button is dropped too.
// An offer that has ended is turned away before it takes the lock.
bool BuyMovesManager::TakeTap() {
    if (isEnd || Common_Expand::isTimeLock("BuyMove_ButtonClick", 1)) return false;
    PlayClick();
    return true;
}

void BuyMovesManager::OnDeclineClick() {
    if (!TakeTap()) return;
    // A level that already has stars is given up without a question, as is one without a menu to
    // ask it.
    const bool wasWonBefore = M_GameData::getLevelStar(M_GameData::getMapLevel()) > 0;
    if (wasWonBefore || !LevelMenu::Instance) return InActivityFail();
    LevelMenu::Instance->ConfirmGivingUp(WhileAlive(this, [this] { InActivityFail(); }));
}

void BuyMovesManager::InActivityFail() {
    if (isEnd) return;
    // This comes before play resumes, so that the level goes on with no continue left to offer.
    Ending().ReviveTime = MaxReviveTime;
    M_GamePlay::Instance->ChangeState(M_GameState::playing);
    LevelSounds::PlayAudio(M_AudioName::PopEnd);
    Leave();
}

// ReviveTime stays as it is, so this costs no continue and the next offer has the same full price.
void BuyMovesManager::Withdraw() {
    if (isEnd) return;
    LevelManager::Instance->isGameOver = false;
    M_GamePlay::Instance->ChangeState(M_GameState::playing);
    Leave();
}

void BuyMovesManager::OnCoinsClick() {
    if (!TakeTap()) return;
    // The offer stays open behind the shop, so the player can pay after buying coins.
    if (M_GameData::GetPlayerGold() < GoldNeeds) return coinBar_->OpenShop();
    M_GameData::AddPlayerGold(-GoldNeeds, UseResourceType::Revive);
    coinBar_->RefreshGold();
    Facade().umengGoldCost("Revive", 1, GoldNeeds, std::to_string(Ending().ReviveTime));
    Ending().Revive();
    Facade().umengEvent_Count(Event_Count_Revive_Gold);
    Leave();
}

void BuyMovesManager::OnVideoClick() {
    if (hasAwarded || !TakeTap()) return;
    ReportVideoButtonClick(Event_Count_AdsShow_Video_Revive);
    Facade().showAdBanner(false, true);
    WatchVideoFor(this, Event_Count_AdsShow_Video_Revive, [this] { RewardVideo(); });
}

void BuyMovesManager::RewardVideo() {
    // The offer may have been withdrawn while the video played, and a second report must not
    // reward twice.
    if (isEnd || std::exchange(hasAwarded, true)) return;
    if (Random::Range(0, 10) < kFreeInTen) {
        Ending().AdsRevive();
        return Leave();
    }
    // Multiplying comes first because the division drops fractions: 80 coins and a draw of 7 give
    // 560 / 10 = 56. OnCoinsClick then charges the lowered amount.
    GoldNeeds = GoldNeeds * Random::Range(3, 9) / 10;
    Button_PlayOn->SetActive(false);
    DiscountButton_PlayOn->SetActive(true);
    DiscountButton_PlayOn->Get<Text>("Text_Count")->SetNumber(GoldNeeds);
    DiscountButton_PlayOn->Get<Text>("OldGoldBar/Label")->SetNumber(FullPrice());
    SlideAway(Button_Ads);
    ShowCoinPanel();
}

void BuyMovesManager::BuyButtonClick() {
    if (isEnd) return;
    PlayClick();
    const std::string scene = fmt::format("Level_{}", M_GameData::getMapLevel());
    BuyInStore(this, LF_IAP_Products::consumes_revive1st, scene, [this] { OnBought(); });
    ReportByContinues(kClickEvents);
}

void BuyMovesManager::OnBought() {
    // The displays are refreshed even if the offer has closed meanwhile, since the purchase went
    // through all the same. Only an offer that is still open revives the level.
    coinBar_->RefreshGold();
    BoosterBar::Instance->refreshTools();
    if (isEnd) return;
    ReportByContinues(kBoughtEvents);
    Ending().Revive();
    Leave();
}

// The flag goes up first, so that nothing can answer during the exit. The object lives on just
// long enough for its parts to slide out.
void BuyMovesManager::Leave() {
    isEnd = true;
    Facade().showAdBanner(false, true);
    coinBar_->GoldMoveOut();
    for (Ref<Object> part : {scaler, newIpa, Button_Ads}) SlideAway(part);
    tween::FadeGroup(object(), 0, kLeaveSeconds).SetEase(Ease::InQuad);
    DestroyAfter(object(), kLeaveSeconds);
}

}  // namespace quintaro
