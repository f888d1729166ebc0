/*
 * Builds the daily screen from the saved cycle, plays its entrance and passes today's draw to the
 * claim popup. `Awake` draws the rewards and sets up labels and boxes, `Start` fades the scene in
 * and runs `BoxEntrance`, which leads to `TodayEntrance` and, at the end of that tween, to
 * `Close`. Nothing is granted here: the saved day stays as it is until the popup claims, and
 * `BonusDatas` carries the draw there.
 */
#include "shop/daily/daily_bonus.h"

#include "core/save/game_data.h"
#include "engine/engine.h"
#include "shop/daily/daily_bonus_claim.h"
#include "toolkit/screen_basics.h"

namespace quintaro {

REGISTER_COMPONENT(DailyBonus);

namespace {

using namespace M_GameData;

constexpr int kLastDay = DailyBonus::kDays - 1;
/// The last day's box holds the last three slots.
constexpr int kLastDaySlots = 3;
constexpr float kFadeInSeconds = 1;
constexpr float kCurtainAlpha = 0.6f;
constexpr float kBoxRise = 50;
constexpr float kBoxScale = 3.5f;
constexpr float kBoxSeconds = 0.8f;
constexpr float kBoxGapSeconds = 0.02f;
constexpr float kTodayRise = 300;
constexpr float kTodayStartScale = 2;
constexpr float kTodaySeconds = 0.6f;
constexpr float kTodayFont = 120;
constexpr float kCloseDelaySeconds = 0.2f;
constexpr float kCloseSeconds = 0.8f;

constexpr float kByte = 255;
// The day colours start with alpha 0 because `Awake` fades the labels in; `kToday` is opaque
// because its label enters by moving and shrinking instead.
const Colour kDay{1, 1, 1, 0};
const Colour kAlreadyDay{46 / kByte, 147 / kByte, 194 / kByte, 0};
const Colour kToday{1, 228 / kByte, 0, 1};
const Colour kTodayOutline{232 / kByte, 59 / kByte, 79 / kByte, 1};

// Relies on the texts from `Day1` on being consecutive, so day 6 takes the sixth entry after
// `Day1`.
std::string DayName(int day) {
    return Words(static_cast<LanguageText>(static_cast<int>(LanguageText::Day1) + day));
}

}  // namespace

void DailyBonus::Open() {
    Instantiate(Template("LevelRes/Offers/DailyBonus"));
}

void DailyBonus::Bind(Binder& bind) {
    bind.Field("PopupBonus", PopupBonus);
    bind.Field("m_Curtain", m_Curtain);
    bind.Field("m_DownBg", m_DownBg);
    bind.Field("Lines", Lines);
    bind.Field("BonusIcons", BonusIcons);
    bind.Field("Nomus", Nomus);
    bind.Field("Days", Days);
    bind.Field("BoxIcons", BoxIcons);
    bind.Field("m_Curves", m_Curves);
    bind.Field("m_todayCurves", m_todayCurves);
    bind.Field("VIPReward", VIPReward);
    bind.Field("Rates", Rates);
}

void DailyBonus::Awake() {
    // A new cycle starts with closed boxes. The grant of day 6 sets the day back to 0 but leaves
    // the boxes filled, so they are emptied here, before they are read below.
    if (GetDailyBonusID() == 0) ResetBonusTypes();
    VIPReward->SetActive(IsVIPPlayer());
    SetIsReceivedVIPRewarding(0);

    m_CurrentDay = GetDailyBonusID();
    for (int day = 0; day < kDays; ++day) {
        const Ref<Text> label = Days[day];
        // Today's label stays hidden until `TodayEntrance` shows it with its own text and style.
        label->object()->SetActive(day != m_CurrentDay);
        label->SetText(DayName(day));
        label->colour = day < m_CurrentDay ? kAlreadyDay : kDay;
        tween::Fade(label, 1, kFadeInSeconds);
    }

    // Each call moves the saved draw counter, so this runs once per screen, with two more draws on
    // the last day.
    BonusDatas = {DrawDailyBonus(Rates)};
    if (m_CurrentDay == kLastDay) {
        for (int more = 1; more < kLastDaySlots; ++more) BonusDatas.push_back(DrawDailyBonus(Rates));
    }

    const std::array<int, kBoxSlots> kinds = GetBonusTypes();
    for (int slot = 0; slot < kBoxSlots; ++slot) {
        // A saved kind beyond the picture list is clamped to the last picture instead of reading
        // past the end.
        const int kind = std::clamp(kinds[slot], 0, static_cast<int>(BoxIcons.size()) - 1);
        BonusIcons[slot]->picture = BoxIcons[kind];
        BonusIcons[slot]->object()->SetScale(0.0f);
    }
    // There are nine icon slots but only seven day marks, so the mark of the last day follows slot
    // 6 alone.
    for (int day = 0; day < kDays; ++day) {
        const bool opened = kinds[day] != static_cast<int>(BonusType::Null);
        Nomus[day]->Child("OK")->SetActive(opened);
        Nomus[day]->Child("Box")->Child("Text")->SetActive(!opened);
    }
}

void DailyBonus::Start() {
    m_Curtain->colour.a = 0;
    tween::Fade(m_Curtain, kCurtainAlpha, kFadeInSeconds);
    for (const Ref<Object> faded : {m_DownBg, Lines}) tween::FadeGroup(faded, 0, kFadeInSeconds).From();
    StartRoutine(BoxEntrance());
}

Routine DailyBonus::BoxEntrance() {
    std::array<int, kDays> order{};
    std::iota(order.begin(), order.end(), 0);
    Random::Looks().Shuffle(order);
    for (const int day : order) {
        // The last day moves slots 6, 7 and 8 together; any other day moves just its own.
        const int first = day, last = day == kLastDay ? kBoxSlots : day + 1;
        for (int slot = first; slot < last; ++slot) {
            const Ref<Object> icon = BonusIcons[slot]->object();
            tween::AnchoredMoveY(icon, icon->anchoredPosition().y + kBoxRise, kBoxSeconds).SetEase(m_Curves);
            tween::Scale(icon, kBoxScale, kBoxSeconds).SetEase(m_Curves);
        }
        co_await Seconds(kBoxGapSeconds);
    }
    // The last box starts after six gaps, at 0.12 s, and ends at 0.92 s. With the seventh gap this
    // wait ends at 0.94 s, when the boxes are at rest.
    co_await Seconds(kBoxSeconds);
    TodayEntrance();
}

void DailyBonus::TodayEntrance() {
    const Ref<Text> today = Days[m_CurrentDay];
    const Ref<Object> label = today->object();
    label->SetActive(true);
    today->SetText(Words(LanguageText::Today));
    today->colour = kToday;
    today->fontSize = kTodayFont;
    today->outline = kTodayOutline;
    // Read before the label is lifted, since this is where the drop has to end.
    const Vec2 place = label->anchoredPosition();
    label->SetAnchoredPosition(place + Vec2(0, kTodayRise));
    label->SetScale(kTodayStartScale);
    tween::Scale(label, 1, kTodaySeconds).SetEase(m_todayCurves);
    // The claim popup waits on this one, so it must belong to the screen and run to its end.
    tween::AnchoredMove(label, place, kTodaySeconds).SetEase(m_todayCurves).OnComplete(this, [this] { Close(); });
}

void DailyBonus::Close() {
    if (std::exchange(closing_, true)) return;
    if (GetDailyBonusID() == 0) ResetBonusTypes();
    delayCall(this, kCloseDelaySeconds, [this] {
        tween::FadeGroup(object(), 0, kCloseSeconds);
        DestroyAfter(object(), kCloseSeconds);
        // The popup opens as the fade begins and takes its own copy of the rewards, because this
        // screen is destroyed 0.8 s later.
        PopupBonus::Open(PopupBonus, BonusDatas);
    });
}

}  // namespace quintaro
