/*
 * Shows the gifts a win streak has earned when a level opens and sends them onto the board. A
 * startup hook waits for the menu signal and creates the gift board, whose InitGifts plays the
 * rising clip and has each gift choose its target. An event inside that clip releases the gifts,
 * and each lands through a delayed call that gives its type, cell, colour and direction to the
 * board's preItems. InitGift must therefore have succeeded before FlyToTarget is called.
 */
#include "events/kinds/win_streak/active_gifts.h"

#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/target_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/pre_level_items.h"
#include "core/save/game_data.h"
#include "core/util/chance.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/engine.h"
#include "engine/scene/app.h"
#include "level/hud/head_up_display.h"
#include "shell/settings_menu.h"

namespace quintaro {

REGISTER_COMPONENT(Gift_A);
REGISTER_COMPONENT(ActiveGifts);

namespace {

constexpr char kBoardTemplate[] = "LevelRes/Events/ActiveGifts";
constexpr float kComeInSeconds = 0.5f, kShownScale = 1.28f;
// kFadeFrom is a share of the flight, not a time: fading starts at 0.8 * 0.6 = 0.48 seconds and
// takes the last 0.12.
constexpr float kFlySeconds = 0.6f, kFlyScale = 0.5f, kFadeFrom = 0.8f, kRise = 160;

void PlaceGift(ActivityRewardType type, Cell cell, int colour, bool row) {
    // Reached by a delayed call, so the board is looked up on landing and may no longer exist.
    if (M_GamePlay::Instance) M_GamePlay::Instance->preItems.SetActivityPreItem(type, cell, colour, row);
}

void EndOffer() {
    if (M_GamePlay::Instance) M_GamePlay::Instance->preItems.OfferGiftEnd();
}

}  // namespace

void Gift_A::Bind(Binder& bind) {
    bind.Field("_type", _type);
    bind.Field("poses", poses);
    bind.Field("rotations", rotations);
    bind.Field("Img_Gift", Img_Gift);
    bind.Field("Curve_Scale", Curve_Scale);
    bind.Field("ColorSprites", ColorSprites);
}

bool Gift_A::InitGift(int count) {
    const Ref<Object> self = object();
    self->SetActive(true);
    Img_Gift->colour.a = 0;
    tween::Fade(Img_Gift, 1, kComeInSeconds);
    tween::Scale(self, kShownScale, kComeInSeconds);
    // `count` is how many gifts are shown, not this gift's index. Each gift has its own list of
    // places by that number: with three gifts, every one takes its own poses[2].
    const int place = std::clamp(count, 1, SizeOf(poses)) - 1;
    if (place < SizeOf(poses)) tween::AnchoredMove(self, poses[place], kComeInSeconds);
    // Checked apart from the places, as this list may be shorter.
    if (place < SizeOf(rotations)) tween::Rotate(self, rotations[place], kComeInSeconds);

    if (_type == ActivityRewardType::Step) {
        // A moves gift needs no piece: it flies to the counter, or stays where it is without the
        // counter's display, and keeps the default cell and colour.
        _finalPos = UIHeadManager::Instance ? Vec3(UIHeadManager::Instance->StepPos(), 0) : self->position();
        return true;
    }
    const std::optional<Cell> cell =
        M_GamePlay::Instance ? M_GamePlay::Instance->finder().targets.FindANormalItem(true) : std::nullopt;
    if (!cell) {
        Log::Warning("没有合适位置发放奖励元件！");
        EndOffer();
        Destroy(self);
        return false;
    }
    itemPos = *cell;
    // Found cells imply a live board, so Instance needs no new check here. Subtracting one turns
    // the piece's colour into an index for ColorSprites.
    _colorID = static_cast<int>(M_GamePlay::Instance->ItemPool[itemPos]->m_Color) - 1;
    _finalPos = WorldPosition(itemPos);
    if (_type == ActivityRewardType::PreItemCross && _colorID < SizeOf(ColorSprites)) {
        Img_Gift->picture = ColorSprites[_colorID];
    } else if (_type == ActivityRewardType::PreItemCol) {
        isRow = M_Functions::RandomInt(2) == 1;
        // Two pictures per colour: colour index 3 uses 6, or 7 when isRow is set. The same isRow
        // goes to the board later, so the placed piece agrees with the picture.
        const int sprite = 2 * _colorID + (isRow ? 1 : 0);
        if (sprite < SizeOf(ColorSprites)) Img_Gift->picture = ColorSprites[sprite];
    }
    return true;
}

void Gift_A::FlyToTarget() {
    const Ref<Object> self = object();
    const Vec3 start = self->position();
    const Vec3 target(Vec2(_finalPos), 0);
    // The bend lies 30% of the way to the target and 160 higher: from (0, 0) to (100, 100) it is
    // (30, 190).
    const Vec3 middle = 0.7f * start + 0.3f * target + Vec3(0, kRise, 0);
    tween::MoveAlong(self, {middle, target}, kFlySeconds);
    tween::Scale(self, kFlyScale, kFlySeconds).SetEase(Curve_Scale);
    tween::Rotate(self, 0, kFlySeconds);
    delayCall(this, kFadeFrom * kFlySeconds, [this] { tween::Fade(Img_Gift, 0, (1 - kFadeFrom) * kFlySeconds); });
    // The placing must outlive the gift, which is gone when it lands.
    const ActivityRewardType type = _type;
    const Cell cell = itemPos;
    const int colour = _colorID;
    const bool row = isRow;
    delayCall(LastingOwner(), kFlySeconds, [type, cell, colour, row] { PlaceGift(type, cell, colour, row); });
    DestroyAfter(self, kFlySeconds);
}

void ActiveGifts::Bind(Binder& bind) {
    bind.Field("_Anim_giftBord", _Anim_giftBord);
    bind.Field("_gifts", _gifts);
}

void ActiveGifts::InitGifts() {
    object()->SetActive(true);
    const Ref<TrackEntry> rising = _Anim_giftBord->Play("RC");
    rising->onEvent.Connect(this, [this](const TrackEntry&, const std::string& name) {
        if (name != "jieshu") return;
        for (const Ref<Gift_A> gift : _currentGifts) {
            if (!gift) continue;
            // The gifts leave the board before it is destroyed at the end of its closing clip;
            // keeping the world position avoids a jump.
            gift->object()->SetParent(object()->parent(), Keep::World);
            gift->FlyToTarget();
        }
        // The popup saves rewards from 0 up, so -1 lies outside them.
        M_GameData::SetActivityEnergyOneWinGetReward(-1);
    });
    _Anim_giftBord->Queue("TC")->onEnd.ConnectOnce(this, [this](const TrackEntry&) { Destroy(object()); });

    const std::vector<ActivityReward> rewards = M_GameData::GetMapsActivtyEnergyReward();
    // Comes before the loop, where each InitGift asks this same finder for a piece.
    if (M_GamePlay::Instance) M_GamePlay::Instance->finder().targets.refreshNormalItemList(M_ItemColor::Color_Null);
    _currentGifts.clear();
    // Only the number of rewards is read; what a gift gives comes from its own _type. Two rewards
    // with three gifts show the first two.
    for (int i = 0; i < SizeOf(_gifts) && i < SizeOf(rewards); ++i) {
        if (_gifts[i]->InitGift(SizeOf(rewards))) _currentGifts.push_back(_gifts[i]);
    }
    // With nothing to hand out the level goes on at once.
    if (_currentGifts.empty()) EndOffer();
}

namespace {

void OfferTheStreaksGifts() {
    // Tied to a lasting owner so that it answers in later levels too; each signal gets a new
    // board, as the old one destroys itself.
    PerRun<MenuSignals>().activeGiftsDue.Connect(LastingOwner(), [] {
        const Ref<Object> board = Instantiate(Template(kBoardTemplate));
        board->Get<ActiveGifts>()->InitGifts();
    });
}
REGISTER_STARTUP(OfferTheStreaksGifts);

}  // namespace
}  // namespace quintaro
