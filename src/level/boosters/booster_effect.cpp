/*
 * Plays one booster effect on the board and lets its skeleton set the pace: named events apply the
 * booster or move a held piece, and the end of a clip starts the next one or removes the object.
 * Start plays the strike of the armed kind unless one of the Init methods has claimed the object
 * before that. As an exchange hand it lifts a piece, waits for a target, carries the piece there
 * in ExchangeItem and writes it back to the board in Drop.
 */
#include "level/boosters/booster_effect.h"

#include "board/engine/board_boosters.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/sound/level_sounds.h"
#include "core/util/functions.h"
#include "engine/engine.h"
#include "level/hud/tool_intro.h"

namespace quintaro {
namespace {

using namespace M_Functions;

// The broom's clip runs this long where the effect was created, before the effect jumps to the
// target.
constexpr float kTakeOffSeconds = 0.43f;
// Paired by index with the rockets, so both lists keep the order up, down, left, right.
constexpr std::array kRocketTrails{PoolType::fx_huojian_shang, PoolType::fx_huojian_xia, PoolType::fx_huojian_zuo,
                                   PoolType::fx_huojian_you};

/// The first hand lets the second clear its cell before it sets off.
constexpr double kFirstHandWait = 2;
constexpr float kLeastCarry = 50;
constexpr float kCarrySecondsPerUnit = 1.5f / 2000;
/// A held piece is in front of the board and behind the hand.
constexpr int kHeldOrder = 300;

void PlayToolSound(int index) {
    LevelSounds::PlayAudio(M_AudioName::ToolItem, "itemindex", static_cast<float>(index));
}

BoardBoosters& Boosters() {
    return M_GamePlay::Instance->boosters;
}

}  // namespace

REGISTER_COMPONENT(ToolAnimation);

Ref<ToolAnimation> ToolAnimation::Create(Vec3 position) {
    return Instantiate(Template("LevelRes/Boosters/Tool"), position)->Get<ToolAnimation>();
}

void ToolAnimation::Bind(Binder& bind) {
    bind.Field("m_animation", m_animation);
    bind.Field("m_ItemBone", m_ItemBone);
    bind.Field("rockets", rockets_);
}

void ToolAnimation::Awake() {
    m_animation->onComplete.Connect(this, [this](const TrackEntry& entry) { state_End(entry.name()); });
    m_animation->onEvent.Connect(this, [this](const TrackEntry&, const std::string& event) { state_Event(event); });
}

void ToolAnimation::Start() {
    UIHeadManager::Instance->toolIntro.HideToolsIntro();
    if (!isInit) Strike();
}

// The kind is read from the board, so it must still be armed when this runs. A kind without a case
// of its own gets the mirror.
void ToolAnimation::Strike() {
    switch (Boosters().m_tool_Type) {
        case M_Tool_Type::Hammer: m_animation->Play(Tool_Hammer_Launch); break;
        case M_Tool_Type::FlyBroom:
            m_animation->Play("shaoba_shifa");
            PlayToolSound(3);
            delayCall(this, kTakeOffSeconds, [this] {
                // m_targetPos is read only now, after the delay, so it has to be set by then.
                object()->SetPosition(Vec3(m_targetPos, 0));
                m_animation->Play(Tool_FlyBroom_Launch);
            });
            break;
        case M_Tool_Type::MagicCap:
            m_animation->Play(Tool_MagicCap_Launch_In);
            PlayToolSound(2);
            break;
        default: m_animation->Play(Tool_Mirror_Launch_Top);
    }
}

void ToolAnimation::InitToolAnimation(std::string_view clip, int sortingOrder) {
    isInit = true;
    object()->SetOrder(sortingOrder);
    m_animation->Play(clip);
}

void ToolAnimation::StopMagicCap() {
    m_animation->Play(Tool_MagicCap_Launch_Out);
    ShakeCamera(1);
}

void ToolAnimation::state_Event(const std::string& event) {
    if (event == "huojianbaozha") return BurstRocket();
    if (event == "yuanjian_DL") return Drop();
    // A hand that has been sent away does not lift its piece again, since StopExchangeHand has
    // already put it on the bone.
    if (event == "yuanjian_Z" && !isExchangeCancle) return Hold(1.3f, 0.2f);
    if (event == "yuanjian_R" && m_FollowItem) {
        // The scaling begun by Hold may still be running and would work against the return to
        // normal size.
        tween::Kill(m_FollowItem->object());
        tween::Scale(m_FollowItem->object(), 1, 0.1f);
    }
    if (event == "yuanjian_baozha") {
        Boosters().LaunchTool();
        PlayToolSound(0);
        ShakeCamera(0);
    }
}

// A clip that is not named here removes the effect when it ends. A new looping or intermediate
// clip must therefore be added to the exceptions below.
void ToolAnimation::state_End(const std::string& clip) {
    if (clip == Tool_MagicCap_Launch_In) {
        m_animation->Play(Tool_MagicCap_Launch_Loop, true);
        Boosters().LaunchTool();
    } else if (clip == Tool_Hand_Launch_In) {
        m_animation->Play(Tool_Hand_Move_In);
    } else if (clip == Tool_Hand_Move_In) {
        isReadyToExchange = true;
        m_animation->Play(Tool_Hand_Move_Loop, true);
        // StartExchange came while the hand was still picking up, so it left the start of the
        // carry to this point.
        if (carryTime_) StartRoutine(ExchangeItem());
    } else if (clip != Tool_MagicCap_Launch_Loop && clip != Tool_Hand_Move_Loop && clip != "shaoba_shifa") {
        for (const PoolLease& trail : trails_) PoolMaster::DespawnItem(trail);
        Destroy(object());
    }
}

void ToolAnimation::BurstRocket() {
    Boosters().LaunchTool();
    ShakeCamera(0);
    LevelSounds::PlayAudio(M_AudioName::Explosion, "explosion", 0);
    for (int i = 0; i < SizeOf(rockets_); ++i) {
        const Ref<Object> trail = PoolMaster::SpawnItem(kRocketTrails[i], rockets_[i]->position());
        PoolMaster::SetFollowTarget(trail, rockets_[i]);
        // The leases are kept so that state_End can give the trails back to the pool when the
        // effect goes.
        trails_.push_back(PoolMaster::LeaseOf(trail));
    }
    trails_.push_back(PoolMaster::LeaseOf(PoolMaster::SpawnItem(PoolType::fx_huojian_bomb, object()->position())));
}

void ToolAnimation::InitExhangeHand(Ref<ItemManager> piece) {
    isInit = true;
    m_FollowItem = piece;
    // With the target equal to the origin, a hand that is stopped before it gets a target puts the
    // piece back in its own cell.
    m_ExchangeOrigPos = m_ExchangeTargetPos = piece->object()->position();
    m_animation->Play(Tool_Hand_Launch_In);
    if (object()->position().x > 0) m_animation->object()->SetRotation({0, 180, 0});
}

void ToolAnimation::StartExchange(Vec3 target, bool isFirstHand) {
    m_ExchangeTargetPos = target;
    // If the first hand is told at game time 10, it may set off at 12. A second hand that is still
    // picking up gets 10 and leaves as soon as it is ready.
    carryTime_ = Time::Game() + (isFirstHand || isReadyToExchange ? kFirstHandWait : 0);
    if (isReadyToExchange) StartRoutine(ExchangeItem());
}

Routine ToolAnimation::ExchangeItem() {
    const Vec2 span = m_ExchangeTargetPos - m_ExchangeOrigPos;
    if (glm::length(span) <= kLeastCarry) co_return;
    while (Time::Game() < *carryTime_) co_await NextFrame();

    // The path bows to one side. From (0, 0) to (200, 0) it bends through (60, 40), and the carry
    // takes 200 * 1.5 / 2000 = 0.15 seconds.
    const Vec2 bend = m_ExchangeOrigPos + 0.3f * span + 0.2f * Vec2(-span.y, span.x);
    const float seconds = glm::length(span) * kCarrySecondsPerUnit;
    tween::MoveAlong(object(), {Vec3(bend, 0), Vec3(m_ExchangeTargetPos, 0)}, seconds).SetEase(Ease::OutSine);
    // The putting down starts at four fifths of the way, so that it overlaps the end of the
    // movement.
    co_await Seconds(0.8f * seconds);
    StopExchangeHand();
}

void ToolAnimation::StopExchangeHand() {
    // Both the carry and an outside call can end up here; the second one changes nothing.
    if (std::exchange(isExchangeCancle, true)) return;
    m_animation->Play(Tool_Hand_Move_Out);
    Hold(1.4f, 0.7f);
}

void ToolAnimation::Hold(float scale, float seconds) {
    if (!m_FollowItem) return;
    const Ref<Object> piece = m_FollowItem->object();
    piece->SetParent(m_ItemBone);
    piece->SetLocalPosition(Vec3());
    m_FollowItem->SetItemLayer(kHeldOrder);
    tween::Scale(piece, scale, seconds);
}

// Only the entry of the target cell is written; that of the cell the piece came from is not
// cleared here. The parent changes before the local position, because the rest position is meant
// relative to the board.
void ToolAnimation::Drop() {
    const bool hasMoved = carryTime_.has_value();
    if (const Ref<ItemManager> piece = m_FollowItem) {
        M_GamePlay& board = *M_GamePlay::Instance;
        piece->cell = CellAtWorld(m_ExchangeTargetPos);
        board.ItemPool[piece->cell] = piece;
        piece->object()->SetParent(board.object());
        piece->object()->SetRotation({});
        piece->object()->SetLocalPosition(RestPosition(piece->cell));
        piece->ResetItemLayer();
        delayCall(piece, 0.05f, [piece] { piece->Punch(); });
    }
    // A hand that was sent away has no arrival to report: its exchange is over already.
    if (hasMoved) Boosters().stopEchangeHand(false);
}

}  // namespace quintaro
