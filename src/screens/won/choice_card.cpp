/*
 * Fills one sale card from its goods and turns it into a claimed one. It neither charges nor
 * grants anything: ChoicePanel connects the buy button, does the trade and then calls Claim.
 */
#include "screens/won/choice_card.h"

#include "core/util/analytics_names.h"
#include "engine/engine.h"
#include "platform/native/facade.h"

namespace quintaro {
namespace {

// Indexed by stars, 0 to 3. It is only a label: the price shown is the one in the goods, with
// nothing taken off here.
constexpr std::array kDiscountByStars{"", "10%", "30%", "50%"};
/// By `VictoryChoiceItemType`.
constexpr std::array<const char*, 3> kAppearEvents{M_Functions::Event_Victory_Double_Gold_Appear,
                                                   M_Functions::Event_Victory_Use_Gold_Appear,
                                                   M_Functions::Event_Victory_Buy_Appear};
constexpr float kPunch = 0.6f;
constexpr float kPunchSeconds = 0.8f;
constexpr float kCoinRoom = 80;

}  // namespace

void Victory_ChoiceItem::Bind(Binder& bind) {
    bind.Field("buy", buy_);
    bind.Field("_okGo", _okGo);
    bind.Field("coin", coin_);
    bind.Field("typeIcon", typeIcon);
    bind.Field("typeText", typeText);
    bind.Field("typeNum", typeNum);
    bind.Field("price", price_);
    bind.Field("discountText", discountText);
}

void Victory_ChoiceItem::InitData(const ChoiceGoods& goods, int stars, const std::string& bone) {
    // Only the address is kept, so the goods must outlive the card; the panel passes entries of a
    // constant table.
    goods_ = &goods;
    Get<BoneFollower>()->bone = bone;
    object()->SetActive(true);
    discountText->SetText(kDiscountByStars.at(stars));
    typeText->SetText(goods.kind == VictoryChoiceItemType::Double ? "DOUBLE" : "SALE");
    if (!goods.icon.empty()) typeIcon->picture = Picture(goods.icon);
    typeNum->SetNumber(goods.amount);

    const bool forMoney = goods.kind == VictoryChoiceItemType::MoneyBuy;
    coin_->SetActive(!forMoney);
    // Store prices are in cents: 499 becomes $4.99, and the two-digit padding turns 1005 into
    // $10.05.
    price_->SetText(forMoney ? fmt::format("${}.{:02}", goods.price / 100, goods.price % 100)
                             : std::to_string(goods.price));
    // Makes room for the coin by moving the price 40 to the right of where it stands, so a second
    // call would move it again.
    if (!forMoney) price_->object()->SetAnchoredPosition(price_->object()->anchoredPosition() + Vec2(kCoinRoom / 2, 0));
    Facade().GAEvent(kAppearEvents[static_cast<int>(goods.kind)]);
}

// Has to follow InitData, which writes the table's amount of 0 for a Double card.
void Victory_ChoiceItem::ShowCollection(Picture icon, int count) {
    typeIcon->picture = icon;
    _collectCount = count;
    typeNum->SetNumber(count);
}

void Victory_ChoiceItem::Claim() {
    buy_->object()->SetActive(false);
    _okGo->SetActive(true);
    if (goods_->kind != VictoryChoiceItemType::Double) return;
    tween::PunchScale(typeNum->object(), Vec3(kPunch), kPunchSeconds, 1);
    // The number changes halfway through the punch, after 0.4 seconds: 12 becomes 24.
    delayCall(this, kPunchSeconds / 2, [this] { typeNum->SetNumber(2 * _collectCount); });
}

REGISTER_COMPONENT(Victory_ChoiceItem);

}  // namespace quintaro
