/*
 * Draws and animates one gum segment, whose part as head, corner, straight stretch or tail follows
 * from `heading_` and `dir` alone. The segment is set up once; when the chain shortens, clearing
 * `dir` and drawing again turns the new last segment into a tail. Being eaten ends it: a body or
 * tail is cut and destroyed, while a head plays a farewell and, if a goal collects it, flies there
 * and is credited before it is destroyed.
 */
#include "board/blockers/gum_view.h"

#include "board/blockers/directions.h"
#include "board/effects/effect_curves.h"
#include "board/effects/flight.h"
#include "board/engine/board_boosters.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"

namespace quintaro {

REGISTER_COMPONENT(TataGum);

namespace {

constexpr float kBlendSeconds = 0.1f;
constexpr float kFlightGrowth = 1.3f;
constexpr float kGrowthOutlastsFlight = 1.2f;

}  // namespace

void TataGum::Bind(Binder& bind) {
    bind.Field("gumAnim", gumAnim);
    bind.Field("gumImage", gumImage);
    bind.Field("gumImage_Anim", gumImage_Anim);
    bind.Field("strip", strip_);
    bind.Field("bodies", bodies_);
    bind.Field("corner", corner_);
    bind.Field("tail", tail_);
    bind.Field("neck", neck_);
}

void TataGum::OnPointerUp(const PointerEvent&) {
    M_GamePlay& board = *M_GamePlay::Instance;
    if (board.m_gameState() == M_GameState::useTools) board.boosters.ClickUp(object());
}

void TataGum::InitTataGum(Cell cell, Forward heading, Forward next) {
    m_pos = cell;
    heading_ = heading;
    dir = next;
    object()->SetLocalPosition(IndexToPixel(cell));
    // A head has no heading to turn by, so it takes the direction in which the chain leaves it.
    strip_->SetAngle(AngleOf(VectorOf(isHead() ? next : heading)));
    Draw();
    if (!isHead()) return;
    // Set once from the chain's first direction and kept, so the clip names still fit after `dir`
    // is cleared on a head that has become the last segment.
    gumAnim_ID = IsAnyOf(next, Forward::Up, Forward::Down) ? 2 : 1;
    gumAnim->object()->SetActive(true);
    gumAnim->Play(fmt::format("T_XH{}", gumAnim_ID), true);
}

void TataGum::Draw() {
    const bool isTail = dir == Forward::Default;
    // The corner is drawn turning down from a run to the right, which is a right turn; a left
    // turn, such as from right to up, needs the mirrored picture.
    gumImage->flipY = isCorner() && TurnsLeft(VectorOf(heading_), VectorOf(dir));
    // A tail's picture has its origin where the gum comes in, so that it shrinks back towards the head.
    gumImage->object()->SetLocalPosition(Vec2(isTail ? -UnitScale / 2 : 0, 0));
    // A head with nothing behind it has no neck to show.
    if (isHead()) {
        gumImage->picture = isTail ? Picture() : neck_;
    } else if (isTail) {
        gumImage->picture = tail_;
    } else {
        gumImage->picture = isCorner() ? corner_ : bodies_[Random::Looks().Range(0, SizeOf(bodies_))];
    }
}

void TataGum::SetActiveGum() {
    if (!isHead()) return gumImage_Anim->CrossFade("Tail_Active", kBlendSeconds);
    LevelSounds::PlayAudio(M_AudioName::TataGumActive);
    PlayHead("T_XC", "T_XHH");
}

void TataGum::Tug(bool isNowLast, float seconds) {
    if (isHead()) PlayHead(isNowLast ? "T_jieweizhuan" : "T_zhuangquan", "T_XH");
    // Tested while `dir` still holds the old direction; once that is cleared, the segment no
    // longer counts as a corner.
    if (isCorner()) gumImage_Anim->Play("W_zhuang");
    if (!isNowLast) return;
    // The change waits until the old tail's cut is over, so until then this segment keeps its
    // joined picture.
    delayCall(this, seconds, [this] {
        dir = Forward::Default;
        Draw();
        gumImage_Anim->Play("TailMake_straight");
    });
}

float TataGum::BeEaten() {
    // From here on the segment can no longer be clicked for a booster.
    object()->catchesPointer = false;
    if (!isHead()) {
        const float seconds = gumImage_Anim->ClipLength("TailCut");
        gumImage_Anim->Play("TailCut");
        DestroyAfter(object(), seconds);
        return seconds;
    }

    const int slot = flight::SlotOf(Collections::TataGum);
    gumAnim->object()->SetOrder(flight::OrderAboveBoard());
    const Ref<TrackEntry> farewell = PlayHead(slot > 0 ? "T_SJ" : "T_TC");
    if (slot > 0) {
        // The registration lasts until CollectGum has credited the goal.
        flight::Register(object());
        LevelSounds::PlayAudio(M_AudioName::SpecialItemDrop_Start);
        farewell->onComplete.Connect(this, [this, slot](const TrackEntry&) { StartRoutine(CollectGum(slot)); });
    } else {
        DestroyAfter(object(), farewell->length());
    }
    // Covers the farewell clip but not the flight after it. EatTail opens the cell halfway through
    // this time, so a head may still be on its way to the goal when its cell is filled.
    return farewell->length();
}

// Joins the clip's name and the chain's number, so "T_SJ" on an upright chain plays "T_SJ2". The
// entry returned is that of the clip, not of the idle loop queued behind it; an empty `idle`
// queues nothing.
Ref<TrackEntry> TataGum::PlayHead(std::string_view clip, std::string_view idle) {
    const Ref<TrackEntry> entry = gumAnim->Play(fmt::format("{}{}", clip, gumAnim_ID));
    if (!idle.empty()) gumAnim->Queue(fmt::format("{}{}", idle, gumAnim_ID), true);
    return entry;
}

Routine TataGum::CollectGum(int slot) {
    co_await Seconds(flight::TakeOffJitter());
    const auto row = static_cast<float>(m_pos.y);
    const float seconds = flight::Duration(row);
    tween::MoveAlong(object(), flight::GoalPath(object()->position(), slot), seconds)
        .SetEase(curves::CollectCurveOfRow(row));
    // The growth is spread over more time than the flight: with a flight of 1 second it would take
    // 1.2, so the head is destroyed before the tween has run out.
    tween::Scale(object(), kFlightGrowth, seconds * kGrowthOutlastsFlight).SetEase(curves::Curve_CollectScale);
    flight::Spin(object(), seconds);
    co_await Seconds(seconds);
    flight::Credit(slot, 1, M_AudioName::SpecialItemDrop_End);
    flight::Unregister(object());
    Destroy(object());
}

}  // namespace quintaro
