// The golden pig on the top bar: its first flight in from the map, its fill, its bounce as coins land and its removal
// once it is bought.
#include <algorithm>

#include "core/save/game_data.h"
#include "core/sound/level_sounds.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "map/arrival_chain.h"
#include "map/top_bar.h"
#include "toolkit/fades.h"
#include "toolkit/screen_basics.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr float kFullWidth = 240;
constexpr float kFillWidth = 200;
/// A pig with any coins shows a little more than its share, so that one coin is seen.
constexpr float kFirstCoinWidth = 40;
constexpr float kPulseScale = 1.03f;
constexpr float kPulseSeconds = 3;
constexpr float kBounceScale = 1.3f;
constexpr float kBounceSeconds = 1;
constexpr float kUnlockSeconds = 0.8f;
constexpr float kHideAtSeconds = 0.48f;
constexpr float kUnlockScale = 2;
const Vec3 kUnlockBend{-100, -160, 0};
constexpr float kAppearSeconds = 0.5f;
constexpr float kRemoveSeconds = 0.5f;
const Vec3 kTipOver{-1, 0, 0};

bool IsPigFlight(const AddFlyProcessData& flight) {
    return flight._target == LF_FlyItemType::GoldPig;
}

}  // namespace

void HeadInMap::SetUpGoldenPig() {
    m_bNewShowGoldenPigBtn = IsNewShowGoldenPigBtn(getIsOpenNewLevel());
    CheckGoldenPigNewWeek();
    if (!CanShowGoldenPigBtn()) return _goldPig->SetActive(false);

    // A flight that is still to come shows the coins that the pig held before it, until it lands. Only the arrival's
    // flight step plays them; without it the saved fill is shown at once.
    const auto& flights = LF_TaskManager::GetInstance().addFlyProcessDatas();
    const auto pending = std::ranges::find_if(flights, IsPigFlight);
    if (pending == flights.end() || !ArrivalChain::HasShow(ArrivalStep::FabulousClose) || m_bNewShowGoldenPigBtn)
        return InitializeGoldenPig(true);
    SetInformation(std::min(pending->_startCount, Vals::Inst().goldenPigTotalAmount - 1));
}

void HeadInMap::InitializeGoldenPig(bool pulse) {
    if (!_goldPig) return;
    if (m_bNewShowGoldenPigBtn) return _goldPig->SetActive(false);
    if (!CanShowGoldenPigBtn()) return Destroy(_goldPig);
    _goldPig->SetActive(true);
    SetInformation(GetGoldenPigCoinNum());
    if (pulse) GoldenPigJump();
}

void HeadInMap::SetInformation(int coins) {
    const int capacity = std::max(Vals::Inst().goldenPigTotalAmount, 1);
    const Ref<Text> label = _goldPig->GetInChildren<Text>();
    const Ref<Object> fill = _goldPig->child(0)->child(0)->Child("fill");
    float width = kFullWidth;
    if (coins < capacity) {
        label->SetText(fmt::format("{}/{}", coins, capacity));
        width =
            static_cast<float>(coins) / static_cast<float>(capacity) * kFillWidth + (coins > 0 ? kFirstCoinWidth : 0);
    } else {
        label->SetText("FULL");
    }
    fill->SetSize({width, fill->size().y});
}

void HeadInMap::GoldenPigJump() {
    tween::Scale(_goldPig, kPulseScale, kPulseSeconds).SetEase(goldenPigButtonCurve).SetLoops(-1);
}

void HeadInMap::FlyGoldPig(Curve curve) {
    if (_goldPig) StartRoutine(BounceGoldPig(std::move(curve)));
}

Routine HeadInMap::BounceGoldPig(Curve curve) {
    tween::Kill(_goldPig);
    tween::Scale(_goldPig, kBounceScale, kBounceSeconds).SetEase(curve);
    co_await Seconds(kBounceSeconds);
    if (!_goldPig) co_return;
    tween::Kill(_goldPig);
    _goldPig->SetScale(1);
    GoldenPigJump();
}

void HeadInMap::UnlockGoldPig(Ref<Object> icon) {
    // The bar takes the icon over from the map, which is about to let it go.
    icon->SetParent(object());
    const Vec3 from = icon->position();
    const Vec3 to = _goldPig ? _goldPig->position() : GetEffectPos(0);
    tween::Pivot(icon, {icon->pivot.x, 0.5f}, kUnlockSeconds);
    tween::Scale(icon, Vec3(kUnlockScale, kUnlockScale, 0), kUnlockSeconds).SetEase(_ScaleCurve);
    MyGlidexAdd::FadeSpriteTo(icon, 0, kUnlockSeconds, _ColorCurve);
    delayCall(this, kHideAtSeconds, [this] {
        if (_goldPig) _goldPig->SetActive(false);
    });
    tween::MoveAlong(icon, {from, from + kUnlockBend, to}, kUnlockSeconds)
        .SetEase(_MoveCurve)
        .OnComplete(this, [this, icon] {
            if (icon) Destroy(icon);
            GoldenPigFirstAppear();
        });
}

void HeadInMap::GoldenPigFirstAppear() {
    if (!_goldPig) return;
    _goldPig->SetActive(true);
    SetInformation(GetGoldenPigCoinNum());
    _goldPig->SetScale(0);
    LevelSounds::PlayAudio(M_AudioName::GetItemReward);
    tween::Scale(_goldPig, Vec3(1, 1, 0), kAppearSeconds).SetEase(goldenPigButtonScaleAppear).OnComplete(this, [this] {
        m_bNewShowGoldenPigBtn = false;
        InitializeGoldenPig(true);
        ClickGoldenPigBtn();
    });
}

void HeadInMap::ClickGoldenPigBtn() {
    PlayClick();
    Instantiate(Template("LevelRes/Offers/GetGoldenPig"));
}

void HeadInMap::DestroyGoldenPigBtn(float delay) {
    delayCall(this, delay, [this] {
        if (!_goldPig) return;
        tween::Kill(_goldPig);
        MyGlidexAdd::FadeTo(_goldPig, 0, kRemoveSeconds, Ease::InCirc);
        tween::Turn(_goldPig, kTipOver, kRemoveSeconds);
        tween::Scale(_goldPig, 0, kRemoveSeconds).OnComplete(this, [this] {
            if (!_goldPig) return;
            _goldPig->SetActive(false);
            Destroy(_goldPig);
        });
    });
}

}  // namespace quintaro
