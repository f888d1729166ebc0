/*
 * Slides a coin balance into view, polls the saved gold every half second, and tells the booster
 * bar when the balance has grown.
 */
#include "level/boosters/till.h"

#include "core/save/coins.h"
#include "core/save/vip.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

constexpr float kAwayX = -800;
constexpr float kAwayAngle = 90;
constexpr float kRefreshSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(CoinBar);

// Multiplying before dividing keeps the sum exact until the end, where it rounds down: 99 coins
// cost a VIP 396 / 5 = 79.
int PriceForPlayer(int coins) {
    return M_GameData::IsVIPPlayer() ? coins * 4 / 5 : coins;
}

void CoinBar::Bind(Binder& bind) {
    bind.Field("_text_gold", _text_gold);
    bind.Action("OpenShop", &CoinBar::OpenShop);
}

void CoinBar::Start() {
    GoldMoveIn();
    StartRoutine(RefreshGoldLoop());
}

void CoinBar::GoldMoveIn() {
    const Vec2 rest = object()->anchoredPosition();
    object()->alpha = 1;
    object()->SetAnchoredPosition({kAwayX, rest.y - static_cast<float>(M_Functions::GetSafeAreaHeight())});
    object()->SetAngle(kAwayAngle);
    tween::AnchoredMoveX(object(), rest.x, 1).SetEase(Ease::OutQuint);
    tween::Rotate(object(), 0, 1.5f).SetEase(Ease::OutElastic);
}

void CoinBar::GoldMoveOut() {
    object()->catchesPointer = false;
    // Stops an entrance that may still be running, so that it doesn't pull against the exit.
    tween::Kill(object());
    tween::AnchoredMoveX(object(), kAwayX, 0.5f);
    tween::Rotate(object(), kAwayAngle, 0.5f);
}

Routine CoinBar::RefreshGoldLoop() {
    for (;;) {
        RefreshGold();
        co_await Seconds(kRefreshSeconds);
    }
}

// GoldCountLast starts at -1, so the first call counts as a rise for a balance of 0 or more.
// Spending only lowers the remembered value.
void CoinBar::RefreshGold() {
    const int coins = M_GameData::GetPlayerGold();
    _text_gold->SetNumber(coins);
    // Packs of coins hold boosters too.
    if (coins > std::exchange(GoldCountLast, coins) && BoosterBar::Instance) BoosterBar::Instance->refreshTools();
}

void CoinBar::OpenShop() {
    if (!Common_Expand::isTimeLock("OpenShop", 0.3f)) OpenCoinShop();
}

}  // namespace quintaro
