// The two timed packs of the map. They share their design; each has its product, its goods and its dress.
#include "core/save/game_data.h"
#include "core/save/prices.h"
#include "core/util/analytics_names.h"
#include "engine/engine.h"
#include "map/top_bar.h"
#include "platform/native/facade.h"
#include "platform/native/products.h"
#include "shop/offers/pack_offer.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using Kind = RewardClaimItemType;

constexpr int kIapId = Aux_CorvaneAndroid::BonusID_Gold_IAP;

const PackTerms kNovice{
    .product = LF_IAP_Products::consumes_novice,
    .buyLock = "NoviceBuyButtonClick",
    .closeLock = "NoviceUIClose",
    .tryBuyEvent = M_Functions::Event_Count_Click_Buy_Novice,
    .bought = IsAlreadyBuyNovice,
    .secondsLeft = GetNoviceLeftTimeInSeconds,
    .coins = 80,
    .removeButton = &HeadInMap::DisappearNoviceBtn,
    .extra = [] { Facade().cancelAdInterHome(); },
    .claims = {{Kind::Gold, 80, kIapId},
               {Kind::Lollipop, 1, kIapId},
               {Kind::NoAds, 1},
               {Kind::Rocket, 1, kIapId},
               {Kind::FlyingSaucer, 1, kIapId}},
};

const PackTerms kWeekly{
    .product = LF_IAP_Products::consumes_weekly,
    .buyLock = "WeeklyBuyButtonClick",
    .closeLock = "WeeklyUIClose",
    .tryBuyEvent = M_Functions::Event_Count_Click_Buy_Weekly,
    .bought = IsAlreadyBuyWeekly,
    .secondsLeft = GetWeeklyLeftTimeInSeconds,
    .coins = 280,
    .removeButton = &HeadInMap::DisappearWeeklyBtn,
    .extra =
        [] {
            if (HeadInMap::Instance) HeadInMap::Instance->checkTime();
        },
    .claims = {{Kind::Gold, 280, kIapId},
               {Kind::Lollipop, 1, kIapId},
               {Kind::Rocket, 1, kIapId},
               {Kind::FlyingSaucer, 1, kIapId},
               {Kind::FreeHeart, 120, kIapId}},
};

}  // namespace

/// The novice pack, for new players from level 25: a character waves it in, and the old price stands crossed out.
class Popup_Novice : public PackOffer {
public:
    void Bind(Binder& bind) override {
        PackOffer::Bind(bind);
        bind.Field("priceOld", priceOld);
        bind.Field("priceNew", priceNew);
        bind.Field("m_manAni", m_manAni);
    }

private:
    const PackTerms& Terms() const override { return kNovice; }

    void Dress() override {
        priceOld->SetText(Words(LanguageText::DynamicPrice_offline));
        priceNew->SetText(Words(LanguageText::DynamicPrice_offline));
        priceOld->SetText(GetConsumePriceByID(LF_IAP_Products::consumes_weekly));
        priceNew->SetText(GetConsumePriceByID(LF_IAP_Products::consumes_novice));
        // Until the store has told the old price, there is none to cross out: the offline word is for the button.
        priceOld->object()->parent()->SetActive(HasConsumePrice(LF_IAP_Products::consumes_weekly));
        m_manAni->ClearTracks();
        m_manAni->Play("libao1_RC");
        m_manAni->Queue("libao1_XH", true);
    }

    void OnClosing() override { m_manAni->Play("libao1_TC"); }

    Ref<Text> priceOld, priceNew;
    Ref<Skeleton> m_manAni;
};
REGISTER_COMPONENT(Popup_Novice);

/// The weekly pack: two days in each week, with hours of unlimited lives.
class Popup_Weekly : public PackOffer {
public:
    void Bind(Binder& bind) override {
        PackOffer::Bind(bind);
        bind.Field("Title_UP", Title_UP);
        bind.Field("Title_DOWN", Title_DOWN);
    }

private:
    const PackTerms& Terms() const override { return kWeekly; }

    void Dress() override {
        Title_UP->SetText(Words(LanguageText::weekly_specail_offer));
        Title_DOWN->SetText(Words(LanguageText::weekly_specail_offer1));
    }

    Ref<Text> Title_UP, Title_DOWN;
};
REGISTER_COMPONENT(Popup_Weekly);

}  // namespace quintaro
