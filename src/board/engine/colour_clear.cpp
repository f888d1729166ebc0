/*
 * Plays a five-match piece: it sends rays to the listed cells, may turn the pieces there into
 * special ones, and then clears them. StartSwappedFive and StartStruckFive both end in PlayFive,
 * which gives the effect its cell, colour and code; FiveMarchShine carries out the rays, and
 * FinishShine the clearing once the shine is over. Shines share `m_FiveMarchMultyExploList`, from
 * which each takes the cells of its own colour. The board waits first on `fiveMarchCount`, then on
 * its explosion count.
 */
#include "board/engine/colour_clear.h"

#include "board/blockers/jam.h"
#include "board/blockers/layer_hits.h"
#include "board/effects/explosion_effect.h"
#include "board/effects/five_match_view.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_creation.h"
#include "board/effects/ripple.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/explosion_looks.h"
#include "board/engine/explosions.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/special_maker.h"
#include "board/engine/strike_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/sound/audio_names.h"
#include "core/sound/level_sounds.h"
#include "core/util/chance.h"
#include "engine/engine.h"
#include "level/rules/drop_rates.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {

using Code = ExplosionCode;

constexpr float kRayCellsPerSecond = 10;
constexpr float kShineSeconds = 1;
// These three count from the end of the shine plus the time of the longest ray.
constexpr float kBurstDelay = 0.05f;
constexpr float kClearDelay = 0.2f;
// Last of the three, so that the cells are cleared before their hits are handed over. With a
// longest ray of 0.5 seconds, the burst comes 1.55 seconds after the shine begins, the clearing at
// 1.7 and the hand-over at 1.75.
constexpr float kHandOverDelay = 0.25f;
/// How long each cleared cell keeps the refill waiting.
constexpr float kClearHoldSeconds = 0.5f;
constexpr float kSecondDanceDelay = 0.35f;
constexpr int kRippleRange = 3;

// From (2, 2) to (5, 6) is a distance of 5, so the ray takes 0.5 seconds.
float RayTime(Cell origin, Cell cell) {
    return glm::distance(ToVec2(origin), ToVec2(cell)) / kRayCellsPerSecond;
}

}  // namespace

/// The rays of one five-match piece.
struct ColourClear::Shine {
    Cell origin;
    M_ItemColor colour;
    Code code;
    // Holds kind and colour as they were when the rays were sent; a piece that a ray turns into a
    // line or cross is still reported as what it was.
    CheckList hits{};
    std::vector<MoveTerm> ripple{};
    /// When the longest ray arrives.
    float lastTime = 0;

    bool Takes(const ItemManager& piece) const { return colour == M_ItemColor::Color_Multy || piece.m_Color == colour; }
};

void ColourClear::doFiveMarchExpolosin() {
    // One for each listed cell; resetFiveMarchExplosionItems takes one off as each ray arrives.
    fiveMarchCount = SizeOf(m_FiveMarchMultyExploList);
    owner().ChangeState(M_GameState::waitToFiveMarchExplosion);
    if (isToolFiveMarch) return StartMagicCap();
    StartSwappedFive();
}

void ColourClear::StartSwappedFive() {
    M_GamePlay& board = owner();
    // Expects the two swapped cells first in this list, both still holding their pieces.
    const CellList& swapped = board.finder().m_wholeMarch;
    const size_t fiveAt = board.ItemPool[swapped[0]]->ItemType == M_ItemType::FiveMarch ? 0 : 1;
    const Cell origin = swapped[fiveAt];
    const Cell partnerCell = swapped[1 - fiveAt];
    const Ref<ItemManager> five = board.ItemPool[origin];
    const Ref<ItemManager> partner = board.ItemPool[partnerCell];
    const Code code = board.finder().m_MultyExplosionList.front().code;

    // Makes TurnIntoLine begin again with one piece of each direction.
    FiveMarch2FourMarch = 0;
    m_FiveMarchColor = partner->m_Color;
    board.SetItemPoolNull(origin);
    board.SetItemPoolNull(partnerCell);
    board.effects().removal.removeItem(partner, partnerCell, true);
    PlayFive(five, origin, m_FiveMarchColor, code);
    PlayExplosionSound(ExplosionSound::Five);
}

// Adds to the shared list instead of replacing it, since another shine may still have cells
// waiting there. Cells that the finder reports as taken are left out.
void ColourClear::StartStruckFive(Ref<ItemManager> five, Cell cell) {
    M_GamePlay& board = owner();
    const M_ItemColor colour = GetFiveMarchColor();
    for (Cell other : kCellsByColumn) {
        const Ref<ItemManager> piece = board.ItemPool[other];
        if (piece && piece->m_Color == colour && IsPieceColour(colour) && !board.finder().IsTaken(other)) {
            AddOnce(m_FiveMarchMultyExploList, other);
        }
    }
    // Its shine releases a count even when there is nothing to clear.
    board.RaiseExplosionCount();
    PlayFive(five, cell, colour, Code::FiveNormal);
}

void ColourClear::PlayFive(Ref<ItemManager> five, Cell cell, M_ItemColor colour, Code code) {
    const Ref<Object> view = five->m_itemTransform;
    view->SetOrder(view->order() + 1);
    view->Get<MultyExPlosionEffect_5>()->setAnimation(GetAnimationName(colour, AnimationType::BaoZha_5), false, cell,
                                                      colour, code);
}

// Draws a colour by the level's rates and keeps it if a piece outside the current match has it.
// Otherwise it picks at random among the colours that are there: if red is drawn and only blue and
// green remain, one of those two is taken.
M_ItemColor ColourClear::GetFiveMarchColor() const {
    const M_GamePlay& board = owner();
    const auto drawn = static_cast<M_ItemColor>(board.level().rates.RandomItemColor() + 1);
    std::vector<M_ItemColor> present;
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = board.ItemPool[cell];
        // Pieces of the current match don't count, or the rays could be given a colour that is
        // only found in that match.
        if (!piece || !IsPieceColour(piece->m_Color) || Holds(board.finder().m_wholeMarch, cell)) continue;
        if (piece->m_Color == drawn) return drawn;
        AddUnique(present, piece->m_Color);
    }
    return Common_Expand::randGet(present);
}

void ColourClear::FiveMarchShine(Cell origin, M_ItemColor colour, Code code) {
    owner().effects().layerHits.checkSquare(origin);
    Shine shine{origin, colour, code};
    LightFloor(shine);
    SendRays(shine);
    // The closure copies `shine`, so LightFloor and SendRays must have filled in the hits, ripple
    // and longest time before this.
    delayCall(this, kShineSeconds, [this, shine] { FinishShine(shine); });
}

void ColourClear::LightFloor(Shine& shine) {
    const M_GamePlay& board = owner();
    for (Cell cell : kCellsByColumn) {
        const Ref<SquareManager> square = board.FloorPool[cell];
        const M_SquareState code = square->SquareState;
        if (code == M_SquareState::Empty) continue;
        delayCall(square, RayTime(shine.origin, cell), [square, colour = shine.colour] { square->FloorShine(colour); });

        const bool isGum = code == M_SquareState::TataGum && shine.colour == M_ItemColor::Color_Multy;
        // Only a plate without a piece counts; where a piece stands, SendRays may enter the same
        // cell.
        const bool isPlate = code == M_SquareState::Macaroon && shine.code == Code::FiveFive && !board.ItemPool[cell];
        if (isGum || isPlate) shine.hits.push_back({cell, As<M_ItemType>(code)});
    }
}

void ColourClear::SendRays(Shine& shine) {
    for (Cell cell : m_FiveMarchMultyExploList) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        // The list can hold cells that another shine of a different colour is to clear.
        if (!piece || !shine.Takes(*piece)) continue;
        const float seconds = RayTime(shine.origin, cell);
        shine.lastTime = std::max(shine.lastTime, seconds);
        shine.hits.push_back({cell, piece->ItemType, piece->m_Color});
        shine.ripple.push_back({ToVec2(cell), kRippleRange});
        delayCall(this, seconds, [this, piece, cell, colour = shine.colour, code = shine.code] {
            PlayExplosionSound(ExplosionSound::Ray);
            // A piece that went while the ray was on its way takes nothing off `fiveMarchCount`,
            // which is why FinishShine sets that to zero.
            if (!piece) return;
            MultyExPlosionEffect::Play(GetAnimationName(colour, AnimationType::BaoZha_5_Guang),
                                       piece->object()->position());
            // Uses the returned piece, because TurnIntoCross destroys the one that the ray was
            // sent to.
            if (const Ref<ItemManager> struck = resetFiveMarchExplosionItems(code, cell)) {
                struck->StartFiveMarchPunch(owner().FloorPool[cell]->SquareState_Top == M_SquareState::Lock1);
            }
        });
    }
}

void ColourClear::FinishShine(const Shine& shine) {
    M_GamePlay& board = owner();
    // The counts for the hand-over and for each cell are raised before the shine's own is released
    // at the end, so the total can't reach zero in between. Three candies raise four counts here.
    board.RaiseExplosionCount();
    delayCall(this, shine.lastTime + kHandOverDelay, [this, shine] {
        owner().effects().removal.checkCleanBlock(
            shine.hits, {.centre = ToVec2(shine.origin), .isFiveMarch = true, .code = shine.code});
        owner().ReleaseExplosionCount();
    });
    // Needs the full list, so it must come before the loop that erases from it.
    board.jam.Jam_OnFiveMarchShine(shine.origin, shine.colour, m_FiveMarchMultyExploList);

    bool clearsAny = false;
    CellList& cells = m_FiveMarchMultyExploList;
    // Runs backwards, because an erase shifts only the entries behind it, which have been visited.
    for (int i = SizeOf(cells) - 1; i >= 0; --i) {
        const Cell cell = cells[i];
        const Ref<ItemManager> piece = board.ItemPool[cell];
        if (piece) board.colourBombs.CheckBombColorClean({cell}, piece->m_Color);
        const bool isCandy = piece && IsCandy(piece->ItemType);
        // Another colour waits for the five-match piece that listed it.
        if (isCandy && !shine.Takes(*piece)) continue;
        // Empty cells and pieces that are no candies leave the list too, but are not cleared here;
        // what SendRays recorded of them still goes out with the hits.
        cells.erase(cells.begin() + i);
        if (!isCandy) continue;
        clearsAny = true;
        board.RaiseExplosionCount();
        delayCall(this, shine.lastTime + kClearDelay, [this, cell] { ClearRayCell(cell); });
    }
    if (clearsAny) {
        delayCall(this, shine.lastTime + kBurstDelay, [this, ripple = shine.ripple] {
            PlayExplosionSound(ExplosionSound::ColourBurst);
            owner().effects().ripple.FiveMarchExplosion(ripple);
        });
    }
    // Rays to pieces that had gone never arrive. From here on `explosionCount` holds the board.
    fiveMarchCount = 0;
    board.ReleaseExplosionCount();
}

void ColourClear::ClearRayCell(Cell cell) {
    M_GamePlay& board = owner();
    // Scheduled before any return, so that the count raised for this cell is released even if
    // nothing is left to clear.
    delayCall(this, kClearHoldSeconds, [this] { owner().ReleaseExplosionCount(); });
    // Looked up again, since a ray may have put a cross in place of the piece that was listed.
    const Ref<ItemManager> piece = board.ItemPool[cell];
    if (!piece || !IsCandy(piece->ItemType)) return;

    if (board.finder().strikes.checkMultyExplosion(piece, cell)) {
        // The explosion gets a count of its own, apart from the one that this cell holds.
        board.RaiseExplosionCount();
        board.explosions.doMultyExplosion();
    }
    // The lock is tried first, so a locked five-match piece can lose its lock here. Either way the
    // piece stays in its cell.
    if (board.effects().layerHits.tryCleanLock(cell) || piece->ItemType == M_ItemType::FiveMarch) return;
    board.effects().removal.removeItem(piece, cell, true);
    board.SetItemPoolNull(cell);
}

// Counts the ray as arrived even if the cell is empty, and answers the piece that is in the cell
// afterwards, which need not be the one found at the start.
Ref<ItemManager> ColourClear::resetFiveMarchExplosionItems(Code code, Cell cell, bool keepsColour) {
    --fiveMarchCount;
    const Ref<ItemManager> piece = owner().ItemPool[cell];
    if (!piece) return nullptr;
    // Only a normal piece that isn't marked as removed is turned; special pieces keep their kind.
    if (piece->ItemType == M_ItemType::Normal && !piece->MarkRemoved && IsRunColour(piece->m_Color)) {
        if (code == Code::FiveCross) TurnIntoCross(piece, cell, keepsColour);
        if (code == Code::FiveLine) TurnIntoLine(piece);
    }
    if (isToolFiveMarch) Electrify(*owner().ItemPool[cell], cell);
    return owner().ItemPool[cell];
}

void ColourClear::TurnIntoCross(Ref<ItemManager> piece, Cell cell, bool keepsColour) {
    const Ref<ItemManager> cross =
        owner().specials.CreateCrossItem(cell, keepsColour ? piece->m_Color : m_FiveMarchColor);
    Destroy(piece->object());
    // Without `keepsColour` the cross takes the colour of the swapped partner and appears with no
    // entrance or dance.
    if (!keepsColour) return;
    owner().effects().creation.entrance(cross->object(), cell, 0, false);
    cross->StartFiveMarchDance();
    // The landing of the entrance interrupts the dance.
    delayCall(cross, kSecondDanceDelay, [cross] { cross->StartFiveMarchDance(); });
}

// Changes the piece in place, unlike TurnIntoCross, so references to it stay good.
void ColourClear::TurnIntoLine(Ref<ItemManager> piece) {
    LevelSounds::PlayAudio(M_AudioName::MultyItemCreate, "multyitemcreate", 0);
    // One of each direction first, then by chance.
    const int direction = FiveMarch2FourMarch < 2 ? FiveMarch2FourMarch : M_Functions::RandomInt(2);
    // The first piece sees 0 and becomes a `FourMarch_Column`, the second sees 1 and becomes a
    // `FourMarch_Row`; from 2 on the direction is random.
    ++FiveMarch2FourMarch;
    piece->isIcing = false;
    piece->MakeLinePiece(direction == 0 ? M_ItemType::FourMarch_Column : M_ItemType::FourMarch_Row);
}

}  // namespace quintaro
