/*
 * Carries out what a skill's ball does to the cell it lands on. ApplySkillHit looks the piece up
 * at the moment of landing and picks the action by skill kind: some change the piece in place,
 * Replace swaps it for a new special, and ClearPiece removes it. The board's refill is left to the
 * caller, which waits for the other balls first.
 */
#include "level/skill/skill_hits.h"

#include "board/blockers/gum_chains.h"
#include "board/blockers/layer_hits.h"
#include "board/blockers/macaroons.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_creation.h"
#include "board/engine/game_play.h"
#include "board/engine/piece_removal.h"
#include "board/engine/special_maker.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/sound/level_sounds.h"
#include "core/util/functions.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

void TurnGreen(M_GamePlay& board, Cell cell) {
    // Stays off for the rest of the launch; LevelSkill::HandBack turns it on again after the last
    // hit.
    board.effects().m_PlayDefaultAudio = false;
    board.effects().creation.ChangeItem(cell, M_ItemColor::Color_G);
}

void CollegeSkill_Create4March(M_GamePlay& board, ItemManager& piece, Cell cell, M_ItemType line) {
    // These two types are left untouched, without sound or entrance, yet the ball still counts as
    // a hit for the launch.
    if (IsAnyOf(piece.ItemType, M_ItemType::CocoField, M_ItemType::YellowFlower)) return;
    LevelSounds::PlayAudio(M_AudioName::MultyItemCreate, "multyitemcreate", 0);
    piece.MakeLinePiece(line);
    piece.TryCleanPower();
    piece.isIcing = false;
    board.effects().creation.entrance(piece.object(), cell, 0, false);
}

void Replace(M_GamePlay& board, ItemManager& old, Cell cell, Ref<ItemManager> special) {
    // The new special has been made before this call, so its maker could still read the old
    // piece's colour. The slot must be filled again at once, as it would otherwise refer to a
    // destroyed piece.
    Destroy(old.object());
    board.ItemPool[cell] = special;
    board.effects().creation.entrance(special->object(), cell, 0, false);
}

void ClearPiece(M_GamePlay& board, ItemManager& piece, Cell cell) {
    MoveEffectManager& effects = board.effects();
    // Read before the removal, because TryCleanOneBlock below needs the colour after the piece has
    // left the board.
    const M_ItemColor colour = piece.m_Color;
    if (piece.ItemType == M_ItemType::Normal) {
        // A normal piece is taken out here, and its slot is emptied before the removal runs. Other
        // types stay in their slot and are left to TryCleanOneBlock.
        board.ItemPool[cell] = nullptr;
        effects.removal.removeItem(piece, cell, false, false);
        effects.layerHits.checkSquare(cell);
    }
    effects.removal.TryCleanOneBlock(cell, colour, ToVec2(cell));
}

/// Macaroon plates and gum lie on cells that hold no piece.
void HitBareCell(M_GamePlay& board, Cell cell) {
    const M_SquareState content = board.FloorPool[cell]->SquareState;
    if (content == M_SquareState::TataGum) return board.tataGums.CleanTargetPosTata(cell);
    if (content != M_SquareState::Macaroon) return;
    const auto& plates = board.macaroons.m_Macaroons;
    const auto plate = std::ranges::find_if(plates, [cell](const MacaroonItem& item) { return item.Covers(cell); });
    // A cell that no plate covers is passed over without effect.
    if (plate != plates.end()) board.macaroons.CleanMacaroonOnce(*plate, ToVec2(cell));
}

}  // namespace

void ApplySkillHit(M_CollegeSkillIndex kind, Cell cell) {
    using enum M_CollegeSkillIndex;
    M_GamePlay& board = *M_GamePlay::Instance;
    const Ref<ItemManager> piece = board.CheckGetItem(cell);
    // The piece may have gone while the ball was in the air. Such a ball does nothing, except that
    // Skill_15_CleanThreeBlock can still hit what lies on the bare cell.
    if (!piece) {
        if (kind == Skill_15_CleanThreeBlock) HitBareCell(board, cell);
        return;
    }
    switch (kind) {
        case Skill_0_BlessItem: return board.effects().creation.Bless(cell);
        case Skill_1_PositiveCreate: return TurnGreen(board, cell);
        case Skill_3_CreateFourMarch_R:
            return CollegeSkill_Create4March(board, *piece, cell, M_ItemType::FourMarch_Row);
        case Skill_13_CreateFourMarch_C:
            return CollegeSkill_Create4March(board, *piece, cell, M_ItemType::FourMarch_Column);
        case Skill_12_CreateCrossMarch:
            // The cross special takes over the colour of the piece it replaces; the five special
            // below is made without one.
            return Replace(board, *piece, cell, board.specials.CreateCrossItem(cell, piece->m_Color));
        case Skill_14_CreateFiveMarch: return Replace(board, *piece, cell, board.specials.CreateFiveItem(cell));
        case Skill_15_CleanThreeBlock: return ClearPiece(board, *piece, cell);
        default: return;
    }
}

}  // namespace quintaro
