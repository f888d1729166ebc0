// How a piece follows its fall paths and lands.

#include "board/blockers/doors.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/special_flights.h"
#include "board/engine/game_play.h"
#include "board/engine/refill.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

/// A piece this little above a point of its path has reached it.
constexpr float kArrivalSlack = 2;
/// How far a piece falls while it grows out of a portal.
constexpr float kDoorDistance = 180;
constexpr int kHighestLanding = 9;

// Indexed by `FallClip`, so the order must be that of its enumerators.
constexpr const char* kFallClips[] = {"Droping", "DropingL", "DropingR", "DropingS"};

bool LeavesAtExit(M_ItemColor colour) {
    using enum M_ItemColor;
    return Between(colour, Color_specail_Pos1, Color_specail_Pos3) ||
           IsAnyOf(colour, Color_CookieDog, Color_CookieClown, Color_specail);
}

/// Leaves a likeness of the piece behind, to sink into a portal's entrance.
void SinkLikeness(Ref<Object> piece, float speed) {
    const Ref<Object> likeness = InstantiateLooks(piece, piece->parent());
    likeness->tag.clear();
    // Only a downward offset sinks the likeness: a y of -90 gives a depth of 90, a positive one
    // gives 0. At a speed of 900 the fade takes 180 / 900 * 0.6 = 0.12 seconds.
    const float depth = std::max(-Vals::Inst().passDoorInfo.InPosOffset.y, 0.0f);
    const float fadeSeconds = kDoorDistance / speed * 0.6f;
    tween::FadeGroup(likeness, 0, fadeSeconds).SetEase(Ease::Linear);
    tween::Scale(likeness, 0.0f, fadeSeconds);
    tween::LocalMoveY(likeness, likeness->localPosition().y - depth, depth / speed).SetEase(Ease::Linear);
    DestroyAfter(likeness, depth / speed);
}

}  // namespace

// May be called while an earlier segment is still being travelled; the new one is queued behind
// it. `cell` takes the final cell at once, long before the picture gets there.
void ItemManager::droping(const std::vector<Cell>& segment, bool collect) {
    if (segment.empty()) return;
    const Ref<SquareManager> first = M_GamePlay::Instance->CheckGetSquare(segment.front());
    // Only a piece with nothing queued is put at the exit, as one on its way would jump. The test
    // has to precede `emplace_back`, after which `HasFallQueued` is true.
    if (!HasFallQueued() && first && first->isDoorOut) {
        object()->SetLocalPosition(IndexToPixel(segment.front()));
    }
    std::vector<Vec3>& points = Path_DropList.emplace_back();
    points.reserve(segment.size());
    for (Cell point : segment) points.push_back(RestPosition(point));

    cell = segment.back();
    CookieClownCurrentStep = CookieClownFlyStep + 1;
    // `Land` measures the height of the fall from here, so with several segments it counts from
    // the latest call.
    localPosY = object()->localPosition().y;
    isCollectSpecail = collect;
    SetFalling(true);
    needLuoDi = true;
    DropingOrSlip(FallClip::Straight);
}

void ItemManager::DropingStart(FallClip clip) {
    SetFalling(true);
    DropingOrSlip(clip);
}

void ItemManager::DropingOrSlip(FallClip clip) {
    DropState = clip;
    // A slip keeps the last x, because `FollowSidewaysMotion` goes on comparing with it to find
    // out when the slip ends.
    if (clip == FallClip::Straight) lastX_.reset();
    PlayClip(kFallClips[Num(clip)]);
}

// Compares x with the frame before and changes the clip only when the state changes. Going from
// 100 to 103 in a straight fall starts `DropingR`; going on to 103.5 is within `kLeastSlip` and
// returns to the straight clip.
bool ItemManager::FollowSidewaysMotion() {
    constexpr float kLeastSlip = 1;
    const float x = object()->localPosition().x;
    const std::optional<float> before = std::exchange(lastX_, x);
    if (!before) return false;
    const bool slips = std::abs(x - *before) > kLeastSlip;
    if (slips && DropState == FallClip::Straight) DropingOrSlip(x > *before ? FallClip::Right : FallClip::Left);
    if (!slips && DropState != FallClip::Straight) DropingOrSlip(FallClip::Straight);
    return true;
}

void ItemManager::Fall() {
    const std::vector<Vec3>& points = Path_DropList.front();
    const Vec3 end = points.back();
    Vec2 position = object()->localPosition();
    // A point counts as reached by height alone: with a point at y 300, a piece at 301.5 already
    // heads for the next. The last point is never skipped, so `index` stays valid.
    index = std::min(index, points.size() - 1);
    while (index + 1 < points.size() && position.y <= points[index].y + kArrivalSlack) ++index;

    const Vec2 way = Vec2(points[index]) - position;
    // Normalizing a zero vector would give NaN, and the piece would lose its position for good.
    // The step may overshoot the point; `Land` puts the piece exactly on the end.
    if (way != Vec2(0)) position += glm::normalize(way) * M_GamePlay::Instance->refill.getDropSpeed() * Time::Delta();
    object()->SetLocalPosition(position);
    if (position.y > end.y + kArrivalSlack) return;

    // `points` refers to the segment erased here and must not be used afterwards; `end` is a copy
    // for that reason.
    Path_DropList.erase(Path_DropList.begin());
    index = 0;
    if (!HasFallQueued()) return Land(end);
    const Cell reached = CellAt(end);
    // A segment that begins in the cell just reached simply continues the fall. One that begins
    // elsewhere leads through a portal, provided that this cell is an entrance.
    const bool goesOnElsewhere = CellAt(Path_DropList.front().front()) != reached;
    if (goesOnElsewhere && M_GamePlay::Instance->passDoors.CheckIsDoorIn(reached)) PassThroughDoor(reached);
}

// Expects the finished segment to be gone already, so that the front of the queue begins at the
// exit.
void ItemManager::PassThroughDoor(Cell entrance) {
    M_GamePlay& board = *M_GamePlay::Instance;
    const PassDoorInfo& doors = Vals::Inst().passDoorInfo;
    // The speed is a divisor for the tweens below, hence the minimum of 1.
    const float speed = std::max(board.refill.getDropSpeed(), 1.0f);
    // The likeness copies the piece where it stands, so it must be made before the piece moves to
    // the exit.
    SinkLikeness(object(), speed);
    board.passDoors.DoorInAnim(entrance);

    object()->SetLocalPosition(Path_DropList.front().front() + doors.OutPosOffset);
    // Without this the jump between the portals would look like a sideways slip in the next frame.
    lastX_ = object()->localPosition().x;
    object()->SetScale(0.0f);
    tween::Scale(object(), 1.0f, kDoorDistance / speed).SetEase(doors.Out_Curve_Scale);
    board.passDoors.DoorOutAnim(entrance);
}

// The height is rounded to whole cells: a start three `UnitScale` above the end plays the landing
// for 3.
void ItemManager::Land(Vec3 end) {
    constexpr float kSwollenScale = 1.4f;
    constexpr float kShrinkSeconds = 0.5f;
    object()->SetLocalPosition(end);
    DropItem(RoundToInt((localPosY - end.y) / UnitScale));
    if (isCollectSpecail && LeavesAtExit(m_Color)) {
        MoveEffectManager::Instance->specialFlights.SpecialCollect(this, 0);
    } else if (ItemType != M_ItemType::Normal && object()->scale().x > kSwollenScale) {
        tween::Scale(object(), 1.0f, kShrinkSeconds).SetEase(Ease::InOutBack);
    }
}

void ItemManager::DropItem(int height) {
    Settle();
    m_itemTransform->SetScale(1.0f);
    // The name is put together without a closing zero, so its length goes along with it. A height
    // of 4 gives "Drop4"; 0 or 12, outside the single digits, gives "Drop1".
    const char clip[] = {'D', 'r', 'o', 'p',
                         static_cast<char>('0' + (Between(height, 1, kHighestLanding) ? height : 1))};
    PlayClip({clip, sizeof clip});
    object()->SetDepth(RowDepth(CellAt(object()->localPosition()).y));
}

void ItemManager::DropingEnd() {
    Settle();
    PlayClip("NewItemDrop");
    object()->SetDepth(RowDepth(CellAt(object()->localPosition()).y));
}

// The new count comes first, so a routine holding the old one can tell that the piece is no longer
// its own. The queue is dropped without `Land`: nothing is collected, the piece stays where it is,
// and `cell` still names the end of the abandoned path.
void ItemManager::DropKill() {
    ++takeovers_;
    // A fade, a growth or a lift cut short would stay as it is.
    tween::Kill(object());
    object()->SetScale(1.0f);
    object()->alpha = 1;
    ResetItemLayer();
    SetSymbolLayer();
    Path_DropList.clear();
    index = 0;
    Settle();
    PlayClip("ItemIdle");
}

void ItemManager::Settle() {
    // A piece that is not falling skips this, or every bounce would restart the resting clip of a
    // collectable.
    if (isDrop_) SetFalling(false);
    resetRotation();
}

void ItemManager::resetRotation() {
    constexpr float kSeconds = 0.12f;
    if (m_itemTransform->angle() != 0) tween::Rotate(m_itemTransform, 0, kSeconds);
}

void ItemManager::SetFalling(bool falling) {
    isDrop_ = falling;
    if (!m_ItemAnimation || !IsAnyOf(ItemType, M_ItemType::CookieDog, M_ItemType::Specail)) return;
    const std::string animal = ItemType == M_ItemType::CookieDog ? "gou" : "mao";
    // A collectable may be a bottle or a box, which keep their look.
    if (!m_ItemAnimation->ClipName().starts_with(animal)) return;
    if (falling) {
        m_ItemAnimation->Play(animal + "_diaoluo", true);
    } else {
        Rest(animal);
    }
}

void ItemManager::Rest(const std::string& animal) {
    constexpr const char* kRests[] = {"_xh", "_xh2", "_xh3", "_xh4"};
    const std::string rest = animal + kRests[Random::Looks().Range(0, SizeOf(kRests))];
    // Set by `droping` but not by `DropingStart`, and used up here, so the landing clip plays once
    // after a fall along a path.
    if (std::exchange(needLuoDi, false)) {
        m_ItemAnimation->Play(animal + "_diaoluo_luodi");
        m_ItemAnimation->Queue(rest, true);
    } else {
        m_ItemAnimation->Play(rest, true);
    }
}

}  // namespace quintaro
