/*
 * Turns the piece on a creation cell into a special one. The routine asks the match finder for the
 * kind, swaps in a plain piece if the old one was a special, sets the new type, strikes the cell
 * from the finder's list and releases the caller's count. The two Create functions skip all
 * waiting and place a finished special at once. All paths share the board's factory for making and
 * placing pieces.
 */
#include "board/engine/special_maker.h"

#include "board/effects/convergence.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/square_flier.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_factory.h"
#include "board/model/piece.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/tasks/task_manager.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

using enum M_ItemType;

/// A special that fired on the creation cell clears its cells meanwhile.
constexpr float kAfterFiringSeconds = 0.4f;
constexpr float kLineLookDelay = 0.2f;
constexpr float kHoldSeconds = 0.05f;

/// Counts a new special for the tasks and plays its sound.
void Announce(M_ItemType kind) {
    using enum LF_TaskDataType;
    LF_TaskManager& tasks = LF_TaskManager::GetInstance();
    // A row piece adds three counts: its direction, the four-match and the general one. A cross or
    // five adds two.
    if (IsLinePiece(kind)) {
        tasks.AddData(kind == FourMarch_Row ? Create_Explosion_Row : Create_Explosion_Column);
        tasks.AddData(Create_Explosion_FourMatch);
    } else {
        tasks.AddData(kind == FiveMarch ? Create_Explosion_Five : Create_Explosion_Cross);
    }
    tasks.AddData(Create_Item_Multy);
    const float sound = kind == FiveMarch ? 2 : kind == CrossMarch ? 1 : 0;
    LevelSounds::PlayAudio(M_AudioName::MultyItemCreate, "multyitemcreate", sound);
}

}  // namespace

Routine SpecialMaker::CreateMultyItems(Cell cell, Ref<ItemManager> piece, bool isOrigMultyItem) {
    M_GamePlay& board = owner();
    // Colour and kind are read before the first wait, so they hold even if the old piece is gone
    // afterwards.
    const M_ItemColor colour = piece->m_Color;
    const M_ItemType kind = board.finder().CreationAt(cell);
    if (isOrigMultyItem) co_await Seconds(kAfterFiringSeconds);
    // For a fired special the first test decides alone, so a piece that vanished during the wait
    // is not read.
    if (isOrigMultyItem || piece->ItemType != Normal) {
        piece = ReplaceWithPlainPiece(cell, piece, colour);
        // The release at the end pairs with the caller's count, not with this one.
        board.RaiseExplosionCount();
        board.effects().convergence.convergeTo(piece, cell, cell, true, kind == FiveMarch);
    }

    // Crosses and fives take their final shape when the convergence ends.
    if (IsLinePiece(kind)) MakeLine(piece, kind);
    if (IsAnyOf(kind, CrossMarch, SquareMarch)) piece->ItemType = kind;
    piece->isIcing = false;
    piece->TryCleanPower();
    std::erase(board.finder().m_ItemPoint_All, cell);
    co_await Seconds(kHoldSeconds);
    board.ReleaseExplosionCount();
}

Ref<ItemManager> SpecialMaker::ReplaceWithPlainPiece(Cell cell, Ref<ItemManager> old, M_ItemColor colour) {
    M_GamePlay& board = owner();
    // A square piece still has to fly, so it is handed over instead of destroyed. A null piece
    // skips both branches.
    if (old && old->ItemType == SquareMarch) {
        board.effects().flier.StartASquareMarch(old, cell);
    } else if (old) {
        Destroy(old->object());
    }
    const Ref<ItemManager> piece = board.factory.CreateItemImp(Normal, colour);
    board.factory.Place(piece, cell);
    return piece;
}

void SpecialMaker::MakeLine(Ref<ItemManager> piece, M_ItemType kind) {
    Announce(kind);
    piece->ItemType = kind;
    // The type counts at once, while the look follows 0.2 seconds later, after the 0.05 second
    // hold has released the count.
    delayCall(piece, kLineLookDelay, [piece, kind] { piece->MakeLinePiece(kind); });
}

Ref<ItemManager> SpecialMaker::CreateCrossItem(Cell cell, M_ItemColor colour) {
    Announce(CrossMarch);
    const Ref<ItemManager> cross = owner().factory.CreateItemImp(CrossMarch, colour);
    owner().factory.Place(cross, cell);
    return cross;
}

Ref<ItemManager> SpecialMaker::CreateFiveItem(Cell cell) {
    Announce(FiveMarch);
    const Ref<ItemManager> five = owner().factory.CreateItemImp(FiveMarch, M_ItemColor::Color_Multy);
    owner().factory.Place(five, cell);
    std::erase(owner().finder().m_ItemPoint_All, cell);
    return five;
}

}  // namespace quintaro
