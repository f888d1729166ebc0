/*
 * Takes cleared pieces off the board and passes the hits of a clear on to the blockers. removeItem
 * counts a piece, then lets a lock keep it, hands a flier to its own effect, or takes it off and
 * sends it to a goal, a counter or a burst. AnimState and MarkRemoved carry the state between
 * these steps and stop a second removal. checkCleanBlock works on cells instead of pieces: it
 * shows the list to the blockers that judge a clear as a whole, then queues single hits. The list
 * of broken locks links the two halves, since a lock that took a hit spares what lies on its cell.
 */
#include "board/engine/piece_removal.h"

#include "board/blockers/accumulating_gifts.h"
#include "board/blockers/doughnuts.h"
#include "board/blockers/extension_areas.h"
#include "board/blockers/extension_counter.h"
#include "board/blockers/jam.h"
#include "board/blockers/jump_collectors.h"
#include "board/blockers/layer_hits.h"
#include "board/blockers/macaroons.h"
#include "board/blockers/push_rockets.h"
#include "board/blockers/strike.h"
#include "board/effects/counter_flights.h"
#include "board/effects/goal_flights.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/square_flier.h"
#include "board/engine/explosions.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/effects/pool_master.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/score_colours.h"
#include "core/util/time_locks.h"
#include "engine/engine.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/level_manager.h"
#include "level/rules/score.h"
#include "level/skill/level_skill.h"

namespace quintaro {

namespace {

using enum M_ItemColor;

constexpr int kStruckPiecePoints = 100;
constexpr float kLift = 20;
constexpr float kComboSoundGap = 0.15f;
constexpr float kVanishSeconds = 0.01f;
constexpr float kBurstSeconds = 1.8f;
constexpr float kHitSecondsPerCell = 0.0625f;

// Null stands for a colour without a burst effect; Burst then lets the piece vanish plainly.
PoolType BurstOf(M_ItemColor colour) {
    switch (colour) {
        case Color_G: return PoolType::FX_bomb_green;
        case Color_Y: return PoolType::FX_bomb_yellow;
        case Color_B: return PoolType::FX_bomb_blue;
        case Color_R:
        case Color_Bless: return PoolType::FX_bomb_red;
        case Color_V: return PoolType::FX_bomb_violet;
        case Color_O: return PoolType::FX_bomb_orange;
        case Color_specail_Scoreched: return PoolType::IceBreak;
        default: return PoolType::Null;
    }
}

}  // namespace

// An iced piece counts as ice cream and nothing else. A coloured one counts twice, once for its
// colour and once for the total. The colour's offset from Color_G picks the task, so both enums
// must keep the same order.
void Task_NormalItem(const ItemManager& piece) {
    using enum LF_TaskDataType;
    if (piece.ItemType != M_ItemType::Normal) return;
    LF_TaskManager& tasks = LF_TaskManager::GetInstance();
    if (piece.isIcing) return tasks.AddData(Collect_IceCream);
    if (!Between(piece.m_Color, Color_G, Color_Bless)) return;
    tasks.AddData(Plus(Collect_Item_G, Num(piece.m_Color) - Num(Color_G)));
    tasks.AddData(Collect_Item_All);
}

// A cell two away from the centre is hit after 2 * 0.0625 = 0.125 seconds. Anything nearer than
// half a cell counts as the centre and is hit at once.
float GetDelayTime(Cell cell, Vec2 centre) {
    const float distance = glm::distance(ToVec2(cell), centre);
    return distance < 0.5f ? 0 : distance * kHitSecondsPerCell;
}

void PieceRemoval::removeItem(Ref<ItemManager> piece, Cell cell, bool isMultyExplosion, bool isCheckSquare) {
    // A flier is marked only as dead and an ordinary removal also as MarkRemoved, so either mark
    // ends the call.
    if (!piece || piece->MarkRemoved || piece->AnimState == M_ItemAnimState::dead) return;
    M_GamePlay& board = *M_GamePlay::Instance;
    board.jam.Jam_OnRemoveItem(cell);
    board.jumpCollectors.HandleCreateAndCollectItemOrRemoveItem(*piece, 1);
    // Counting comes before the lock is asked, so a piece that the lock keeps has still counted
    // for the tasks, the area and the rocket.
    const Ref<ExtendBombManager> area = board.extendAreas.CountPiece(*piece);
    const Ref<PushRocketManager> rocket = board.pushRockets.CountPiece(*piece, cell.y);
    Task_NormalItem(*piece);
    if (isMultyExplosion) {
        board.level().score.addScore(kStruckPiecePoints, piece->object()->position(), kScoreSeconds,
                                     Common_Expand::getScoreColor(piece->m_Color));
    }

    // Set before the steps below, so that a removal of the same piece set off by one of them would
    // end at the guard above.
    piece->AnimState = M_ItemAnimState::dead;
    const Ref<ItemManager> booked = board.ItemPool[cell];
    // The lock is asked only if the cell is empty or still holds this piece. When another piece
    // has been booked there, this one has already left, and the lock must not be spent on it.
    if ((!booked || booked == piece) && owner().layerHits.tryCleanLock(cell)) {
        SaveByLock(piece, cell);
        // No flight leaves for the area in this case, so its text is brought up to date here.
        if (area) area->RefreshText();
    } else if (piece->ItemType == M_ItemType::SquareMarch) {
        owner().flier.StartASquareMarch(piece, cell);
    } else {
        TakeOff(*piece);
        SendAway(piece, cell, area, rocket);
    }
    // Reached on every branch, so the floor is hit even when a lock has kept the piece.
    if (isCheckSquare) owner().layerHits.checkSquare(cell);
}

// Undoes the removal that removeItem had begun. The piece is booked again because the cell may
// have been emptied in the meantime.
void PieceRemoval::SaveByLock(Ref<ItemManager> piece, Cell cell) {
    M_GamePlay& board = *M_GamePlay::Instance;
    board.ItemPool[cell] = piece;
    board.explosions.Rearm(piece);
    // The refill may be over already, and the piece is now free to fall or to match.
    board.m_guarded_code_for_create_new = true;
    // Left as dead, the piece would be refused by removeItem from now on and could not be cleared
    // again.
    piece->AnimState = M_ItemAnimState::stay;
    piece->StopFiveMarchDance();
}

// MarkRemoved is final: Refill::Prepare drops marked pieces from the pool. A queued fall is ended
// here, or it would go on moving a piece that is about to fly or burst.
void PieceRemoval::TakeOff(ItemManager& piece) {
    M_GamePlay& board = *M_GamePlay::Instance;
    const Ref<Object> object = piece.object();
    piece.MarkRemoved = true;
    piece.waitFlying(true);
    if (piece.HasFallQueued()) piece.DropKill();
    object->SetDepth(object->localPosition().z - kLift);
    object->SetScale(1.0f);

    // Pieces of one clear go almost together, so the sound is held to one in 0.15 seconds. The
    // combo number is raised to at least 1, since a swap sets it back to 0.
    if (owner().m_PlayDefaultAudio && !Common_Expand::isTimeLock("Audio_Combo", kComboSoundGap)) {
        LevelSounds::PlayAudio(M_AudioName::Combo, "combo", static_cast<float>(std::max(1, board.soundCombo)));
    }
    LevelSkill& skill = board.level().skill;
    if (!board.isHarvest && skill.isMod_CollegeSkill && Num(piece.m_Color) == skill.m_CollegeCollection) {
        skill.CollectBless(piece.m_Power);
    }
}

// A goal comes before an area, an area before a rocket, and the burst is what remains. The counts
// were taken earlier, so a piece that goes to a goal has still counted for its area, whose text is
// refreshed for that reason. In the bonus phase everything bursts.
void PieceRemoval::SendAway(Ref<ItemManager> piece, Cell cell, Ref<ExtendBombManager> area,
                            Ref<PushRocketManager> rocket) {
    if (M_GamePlay::Instance->isHarvest) return Burst(piece);
    if (const int slot = SlotWanting(*piece)) {
        owner().flights.CollectItem(piece, cell, 0, slot, false);
        if (area) area->RefreshText();
    } else if (area) {
        owner().counterFlights.CollectExtendItem(piece, area, false);
    } else if (rocket) {
        owner().counterFlights.CollectPushRocketItem(piece, rocket, false);
    } else {
        Burst(piece);
    }
}

// Slots count from 1, which leaves 0 free for none. An open goal of the same kind is found even if
// an earlier slot with that kind is full. Ice cream is tried before the colour, so an iced piece
// serves that goal first.
int PieceRemoval::SlotWanting(const ItemManager& piece) const {
    const LevelManager& level = *LevelManager::Instance;
    if (!level.isMod_Collect || piece.m_Color == Color_Null) return 0;
    const auto openSlot = [&](Collections kind) {
        for (int slot = 1; slot <= kGoalSlots; ++slot) {
            if (level.m_Collections[slot - 1] == kind && !UIHeadManager::Instance->goals.IsFull(slot)) return slot;
        }
        return 0;
    };
    if (const int slot = piece.isIcing ? openSlot(Collections::IceCream) : 0) return slot;
    if (const int slot = openSlot(As<Collections>(piece.m_Color))) return slot;
    const bool isColouredBook = Between(piece.m_Color, Color_Book_G, Color_Book_O);
    // A book of any colour can serve the Book_G goal. Adding 1 turns a position into a slot
    // number, and a missing goal, given as -1, into 0.
    return isColouredBook ? IndexOf(level.m_Collections, Collections::Book_G) + 1 : 0;
}

void PieceRemoval::Burst(Ref<ItemManager> piece) {
    const Ref<Object> object = piece->object();
    // Scheduled before the effect is looked up, so the object goes even when its colour has no
    // burst. The short delay leaves it alive while its position is read below.
    delayCall(object, kVanishSeconds, [object] { Destroy(object); });
    const PoolType kind = BurstOf(piece->m_Color);
    if (kind == PoolType::Null) return;
    const Ref<Object> burst = PoolMaster::SpawnItem(kind, object->position());
    if (!burst) return;
    burst->SetRotation({0, Random::Looks().Range(0, 2) * 180, 0});
    PoolMaster::DespawnAfter(burst, kBurstSeconds);
}

void PieceRemoval::checkCleanBlock(const CheckList& cleared, const HitSource& source) {
    M_GamePlay& board = *M_GamePlay::Instance;
    Strikes& strikes = owner().strikes;
    strikes.m_curPreCheckPoses = cleared;
    // These three judge the clear as a whole, so they get the full list before the single hits are
    // queued.
    board.macaroons.CheckMacaroonClean(cleared, source.centre, source.isColorBomb, source.code);
    owner().doughnuts.Doughnut_PreprocClean(cleared);
    board.accGifts.CheckAccSantaGiftClean(cleared);

    // The colour bomb's calls share one record of struck cells, which lasts until a clear of
    // another kind replaces it. Other clears get a record of their own for this call.
    if (!source.isColorBomb) strikes.m_wholeCheckedPos = NewStruckCells();
    const StruckCells struck = source.isColorBomb ? strikes.m_wholeCheckedPos : NewStruckCells();
    strikes.m_TataGumActivedList.clear();

    CellList& brokenLocks = owner().layerHits.m_CleanedLocks;
    for (const CheckEntry& entry : cleared) {
        // The lock has taken this cell's hit; in a boss level it shields the cell for the rest of the move.
        if (Holds(brokenLocks, entry.cell)) {
            if (!board.level().isModBoss) std::erase(brokenLocks, entry.cell);
            continue;
        }
        // In a five-match clear each cell is its own centre, so its distance is 0 and its hit has
        // no travel time; a neighbour is one cell away, or 0.0625 seconds.
        const Vec2 centre = source.isFiveMarch ? ToVec2(entry.cell) : source.centre;
        // Three ordinary pieces in a row give 3 hits on their own cells and 12 on neighbours. The
        // middle cell comes up three times, which is why all these hits carry the same record. The
        // fifth value tells a hit on the cleared cell from one on a neighbour.
        strikes.tryCleanBlock({entry.cell, entry.colour, struck, centre, true, source.mode});
        if (!IsCandy(entry.kind)) continue;
        for (Forward way : {Forward::Left, Forward::Right, Forward::Up, Forward::Down}) {
            strikes.tryCleanBlock({Towards(entry.cell, way), entry.colour, struck, centre, false});
        }
    }
}

// A new record makes this hit independent of cells struck by any clear before it.
void PieceRemoval::TryCleanOneBlock(Cell cell, M_ItemColor colour, Vec2 centre) {
    owner().strikes.tryCleanBlock({cell, colour, NewStruckCells(), centre});
}

}  // namespace quintaro
