// What each cell code and each pre-placed kind puts on the board.

#include "board/blockers/accumulating_gifts.h"
#include "board/blockers/bones.h"
#include "board/blockers/coconut_fields.h"
#include "board/blockers/flower_strings.h"
#include "board/blockers/gophers.h"
#include "board/blockers/ice_bears.h"
#include "board/blockers/jelly.h"
#include "board/blockers/jump_collectors.h"
#include "board/blockers/lamps.h"
#include "board/blockers/macaroons.h"
#include "board/blockers/push_rockets.h"
#include "board/blockers/shells.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_creation.h"
#include "board/engine/balloons.h"
#include "board/engine/colour_bombs.h"
#include "board/engine/refill.h"
#include "board/model/board_builder.h"
#include "board/model/board_templates.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "engine/engine.h"
#include "level/rules/drop_rates.h"
#include "level/rules/goals.h"

namespace quintaro {
namespace {

using State = M_SquareState;

/// How the thing that a cell code stands for comes onto the board.
struct Element {
    // Null when a code has no template here; callers test this before making anything.
    const Template* source = nullptr;
    /// It bounces in like an ordinary piece; the others are simply there.
    bool makesEntrance = false;
};

// Ranges are tried first, then single codes. Within a coloured range the distance from the first
// code is the index into the template table, so the codes must run in the table's order: G, Y, B,
// R, V, O. `Book_G` gives index 0 and `Book_O` index 5.
Element ElementOf(State code) {
    using enum M_SquareState;
    const auto& blocks = Templates().m_Blocks;
    const auto& specials = Templates().m_SpecialItems;
    if (IsBlock(code)) return {&blocks.block};
    if (Between(code, Book1, Book3)) return {&blocks.book};
    if (Between(code, Book_G, Book_O)) return {&blocks.books[Num(code) - Num(Book_G)]};
    if (Between(code, Stone_G, Stone_O)) return {&blocks.stones[Num(code) - Num(Stone_G)]};
    if (Between(code, FlowerState1, FlowerState3)) return {&specials.flower};
    if (Between(code, Doughnut_G, Doughnut_O)) return {&specials.doughnut, true};
    switch (code) {
        case SpecialItem_P: return {&specials.collectable};
        case SantaGift: return {&blocks.giftBox};
        case BombBox: return {&blocks.bombBox};
        case Jelly: return {&blocks.jelly};
        case Pudding: return {&blocks.pudding};
        case CreamBox: return {&blocks.creamBox};
        case DeriveBox: return {&specials.deriveBox, true};
        case CookieDog: return {&specials.cookieDog, true};
        case PearlShell: return {&specials.pearlShell, true};
        case CookieClown: return {&specials.cookieClown, true};
        case Item_Hen: return {&specials.hen, true};
        case IceCream: return {&specials.iceCream, true};
        case BirdEgg: return {&specials.birdEgg, true};
        case Doughnut: return {&specials.doughnut, true};
        case CookieMaker: return {&specials.cookieMaker, true};
        case GemBoxClose:
        case GemBoxOpen: return {&specials.gemBox, true};
        case Lamp: return {&specials.lamp, true};
        case YellowFlower: return {&specials.yellowFlower, true};
        default: return {};
    }
}

// The piece must already have its cell, because a flower string looks up its links by it. Pieces
// without a `StoneManager` are left as their template made them.
void GiveLook(ItemManager& piece, State code) {
    using enum M_SquareState;
    const Ref<StoneManager> stone = piece.Get<StoneManager>();
    if (!stone) return;
    const bool isColouredDoughnut = Between(code, Doughnut_G, Doughnut_O);
    // The coloured doughnuts share the look of the plain one and are then tinted. `Doughnut_G` is
    // 0 steps into its range and gives `Color_G`; the next code gives the next colour.
    stone->SetStone(isColouredDoughnut ? Doughnut : code);
    if (isColouredDoughnut) stone->SetDoughnutColor(Plus(M_ItemColor::Color_G, Num(code) - Num(Doughnut_G)), true);
    if (Between(code, FlowerState1, FlowerState3)) {
        stone->SetFlowerStateAnim(code, false);
        const int links = LevelManager::Instance->FlowerConectionDic[piece.cell];
        piece.object()->GetInChildren<FlowerStringItem>()->InitConnection(links, piece.cell);
    }
}

// Five and cross pieces have one template each, whatever the colour. For the others the colour is
// a drop-rate index plus 1: colour 1 takes entry 0, colour 7 the blessed piece at entry 6, and 0
// or 10 gives null.
const Template* ColouredTemplate(M_ItemType kind, M_ItemColor colour) {
    if (kind == M_ItemType::FiveMarch) return &Templates().m_MultyItems.five;
    if (kind == M_ItemType::CrossMarch) return &Templates().m_MultyItems.cross;
    const bool hasTemplate = Between(Num(colour), 1, SizeOf(Templates().m_Items));
    if (!hasTemplate || !Between(kind, M_ItemType::Normal, M_ItemType::FourMarch_Column)) return nullptr;
    return &Templates().m_Items[Num(colour) - 1];
}

/// The goal slot that counts the kind, from 0; none when no goal does.
std::optional<int> SlotIndex(const LevelManager& level, Collections kind) {
    // `SlotOf` counts from 1, so its slot 1 becomes index 0, and 0 or less means that no goal
    // counts the kind.
    const int slot = level.goals.SlotOf(kind);
    return slot > 0 ? std::optional(slot - 1) : std::nullopt;
}

}  // namespace

Ref<ItemManager> MakeColouredPiece(M_ItemType kind, M_ItemColor colour) {
    const Template* source = ColouredTemplate(kind, colour);
    if (!source) return nullptr;
    const Ref<ItemManager> piece = Instantiate(*source, M_GamePlay::Instance->object())->Get<ItemManager>();
    // The cross template is shared by all colours, so the colour must be set and the picture
    // renewed. A line piece starts as the ordinary piece of its colour and is then turned into a
    // line.
    if (kind == M_ItemType::CrossMarch) {
        piece->m_Color = colour;
        piece->setSprite();
    } else if (IsAnyOf(kind, M_ItemType::FourMarch_Row, M_ItemType::FourMarch_Column)) {
        piece->MakeLinePiece(kind);
    }
    return piece;
}

// The common last step for new pieces: it sets the cell, the resting place and the booking. A cell
// off the board gets a position but no entry in `ItemPool`.
Ref<ItemManager> BoardBuilder::Stand(Ref<ItemManager> piece, Cell cell, float delay, bool isPreItem, bool needAnim) {
    piece->cell = cell;
    piece->object()->SetLocalPosition(RestPosition(cell));
    if (OnBoard(cell)) {
        // A pre-placed piece wins over the matrix's blocker, which would otherwise stay on the screen.
        const Ref<ItemManager> replaced = std::exchange(owner().ItemPool[cell], piece);
        // The old object is destroyed only in the start state and with `isPreItem` false, which is
        // what `CreateAnItemInStart` passes for pre-placed pieces. In other cases the old piece
        // merely loses its booking.
        if (replaced && owner().m_gameState() == M_GameState::start && !isPreItem) Destroy(replaced->object());
    }
    if (needAnim) {
        // Hidden first, so that the piece is not seen at rest while its delay runs.
        piece->object()->SetActive(false);
        owner().effects().creation.entrance(piece->object(), cell, delay, isPreItem);
    }
    if (piece->ItemType == M_ItemType::Normal && owner().level().rates.IsRandomItemSymbol()) piece->SetSymbol();
    return piece;
}

Ref<ItemManager> BoardBuilder::CreateANewItemInStart(const Template& piece, Cell cell, float delay, bool isPreItem,
                                                     bool needAnim) {
    return Stand(Instantiate(piece, object())->Get<ItemManager>(), cell, delay, isPreItem, needAnim);
}

Ref<ItemManager> BoardBuilder::CreateColouredPiece(M_ItemType kind, M_ItemColor colour, Cell cell, float delay,
                                                   bool isPreItem, bool needAnim) {
    const Ref<ItemManager> piece = MakeColouredPiece(kind, colour);
    return piece ? Stand(piece, cell, delay, isPreItem, needAnim) : nullptr;
}

Ref<ItemManager> BoardBuilder::Place(const Template& piece, Cell cell) {
    return CreateANewItemInStart(piece, cell, 0, false, false);
}

// The corner is treated differently from the rest: it keeps its piece and its other layers and is
// not added to `m_preLoadPoses`. This matters for the cookie dog, which is already booked on the
// corner when this runs. Each cell of the footprint must have a square in `FloorPool`.
void BoardBuilder::OccupyFootprint(State code, Cell corner) {
    for (Cell cell : Footprint(code, corner)) {
        SquareManager& square = *owner().FloorPool[cell];
        if (cell == corner) {
            if (square.SquareState != code) square.setState_Upper(code);
            continue;
        }
        // The bottom layer comes from the level's own map and the top layer is reset, so whatever
        // the matrix laid over these cells is gone.
        square.setState(code, owner().level().map_Bottom[cell], State::Normal);
        m_preLoadPoses.push_back(cell);
        if (const Ref<ItemManager> covered = std::exchange(owner().ItemPool[cell], nullptr)) Destroy(covered->object());
    }
}

// A collectable that no goal counts stays on the board like any blocker: it must neither take the place of another
// goal's collectables nor be credited to that goal.
M_ItemColor BoardBuilder::SlotColour(Collections kind) const {
    // Slot index 0 gives 51 and index 2 gives 53.
    const std::optional<int> slot = SlotIndex(owner().level(), kind);
    return slot ? Plus(M_ItemColor::Color_specail_Pos1, *slot) : M_ItemColor::Color_Null;
}

// Call this once for each collectable that enters, as every call moves both counters. If `SlotOf`
// gives 3, `SpecialNeeds[2]` drops by 1, `m_specailItemInGame` rises by 1 and the result is 53. A
// kind without a goal changes nothing.
M_ItemColor BoardBuilder::CountCollectableIn(Collections kind) {
    LevelManager& level = owner().level();
    const std::optional<int> slot = SlotIndex(level, kind);
    if (!slot) return M_ItemColor::Color_Null;
    --level.SpecialNeeds[*slot];
    ++level.m_specailItemInGame;
    return SlotColour(kind);
}

// The order matters: standing the piece sets its cell, which both the look and the enrolment read.
// `needAnim` has an effect only for elements that make an entrance. Gives null for a code without
// a template.
Ref<ItemManager> BoardBuilder::MakeBlocker(State code, Cell cell, float delay, bool needAnim) {
    const Element element = ElementOf(code);
    if (!element.source) return nullptr;
    const Ref<ItemManager> piece =
        CreateANewItemInStart(*element.source, cell, delay, false, needAnim && element.makesEntrance);
    GiveLook(*piece, code);
    Enrol(piece, code);
    return piece;
}

/// Switches on the piece's mode and enters it wherever its mechanism looks for it.
void BoardBuilder::Enrol(Ref<ItemManager> piece, State code) {
    using enum M_SquareState;
    M_GamePlay& board = owner();
    LevelManager& level = board.level();
    switch (code) {
        case SpecialItem_P:
            piece->setSpecialAnim(Num(Collections::Specail_P));
            // Set after `setSpecialAnim`, which can give the piece a colour of its own.
            // `SlotColour` is used rather than `CountCollectableIn` because `TryCreateASquareItem`
            // has already counted the piece; counting here would take it off the need twice.
            piece->m_Color = SlotColour(Collections::Specail_P);
            break;
        case BombBox:
            level.isMod_BombBox = true;
            // Balanced by one decrement, either when the box is cleared or when it goes off.
            // Passing false below means that the box counts from its first turn.
            ++level.BombsInLevel;
            piece->SetBombBox(level.BombStepInLevel, false);
            break;
        case CookieDog:
            // Runs after the dog has been booked on its corner, so only pieces on the other cells
            // are removed.
            OccupyFootprint(code, piece->cell);
            piece->m_Color = SlotColour(Collections::CookieDog);
            break;
        case CookieClown: piece->m_Color = SlotColour(Collections::CookieClown); break;
        case Jelly:
            level.isMod_Jelly = true;
            board.jelly.Level_Jelly.push_back(piece);
            break;
        case GemBoxClose:
        case GemBoxOpen:
            level.isMod_GemBox = true;
            // Open and closed boxes share a template, so the kind has to be taken from the code to
            // tell them apart.
            piece->ItemType = As<M_ItemType>(code);
            board.shells.GemBoxs.push_back(piece->Get<StoneManager>());
            break;
        case PearlShell: board.shells.PearlShells.push_back(piece->Get<StoneManager>()); break;
        case Lamp: board.lamps.LampList.push_back(piece->Get<StoneManager>()); break;
        case SantaGift: level.isMod_SantaGift = true; break;
        // Hens switch on the same mode as dragon eggs, and yellow flowers below the same one as
        // coconut fields.
        case Item_Hen: level.isMod_Dragon = true; break;
        case YellowFlower: level.isMod_CocoField = true; break;
        default: break;
    }
}

void BoardBuilder::TryCreateASquareItem(State code, Cell cell, bool isStart) {
    using enum M_SquareState;
    constexpr float kLongestDelay = 0.5f;
    M_GamePlay& board = owner();
    // Counting goes by the released form of the code, while making goes by the code itself. A code
    // that only releases a collectable is therefore counted here, before the collectable stands on
    // the board as a piece.
    if (Released(code) == SpecialItem_P) CountCollectableIn(Collections::Specail_P);
    if (Released(code) == CookieClown) CountCollectableIn(Collections::CookieClown);

    if (IsAnyOf(code, GopherBaseHole, GopherBaseCandy)) {
        board.gophers.CreateGopherToAdd(As<M_ItemType>(code), cell);
    } else if (IsAnyOf(code, AccSantaGift1, AccSantaGift2)) {
        board.accGifts.CreateAccSantaGiftAt(cell, As<M_ItemType>(code));
    } else if (code == State::JumpTL) {
        board.jumpCollectors.CreateAt(cell);
    } else if (ElementOf(code).source) {
        // Only the start of a level spreads the entrances, over up to half a second; later pieces
        // come in without delay. The piece cannot be null, since the branch has just checked for a
        // template.
        const Ref<ItemManager> piece = MakeBlocker(code, cell, isStart ? Random::Range(0.0f, kLongestDelay) : 0, true);
        if (code == SpecialItem_P) board.refill.CheckSpecial(piece, cell, 0);
    }
    // Looks in `ItemPool` rather than at the piece made above, so that whatever the other
    // mechanisms booked on the cell pops in too. Elements with an entrance are left out, or two
    // animations would move the same body.
    if (isStart && board.ItemPool[cell] && !ElementOf(code).makesEntrance) PopIn(board.ItemPool[cell]);
}

void BoardBuilder::PopIn(Ref<ItemManager> piece) {
    constexpr float kSeconds = 0.3f;
    constexpr float kHeight = 80;
    const Ref<Object> body = piece->object();
    // Read before anything moves, since the drop has to end at exactly this height.
    const float restY = body->localPosition().y;
    body->SetScale(0.0f);
    tween::LocalMoveY(body, restY + kHeight, 0.8f * kSeconds).SetEase(Ease::OutSine);
    tween::Scale(body, 1.2f, 0.8f * kSeconds).SetEase(Ease::OutSine);
    // The rise is set to last 0.24 seconds, but the drop cuts in at 0.18 and takes another 0.18,
    // so the whole pop lasts 0.36. Without the kill, both pairs of tweens would pull at the body
    // for the remaining 0.06 seconds.
    delayCall(piece, 0.6f * kSeconds, [piece, body, restY] {
        tween::Kill(body);
        tween::LocalMoveY(body, restY, 0.6f * kSeconds).SetEase(Ease::InSine);
        tween::Scale(body, 1.0f, 0.6f * kSeconds).SetEase(Ease::InSine).OnComplete(piece, [piece] { piece->Punch(); });
    });
}

void BoardBuilder::CreateAnItemInStart(const PreLoadItem& item, float delay, bool needAnim, bool isExtend) {
    using enum M_ItemType;
    M_GamePlay& board = owner();
    LevelManager& level = board.level();
    const auto [kind, colour, cell] = item;
    // For a stone the colour field holds the whole cell code, colour included. For the other kinds
    // the number of the kind is itself the code.
    const auto code = As<State>(kind == Stone ? colour : Num(kind));

    // The branches compare kinds by number, so they rely on the order of `M_ItemType`. A kind that
    // fits none of them makes nothing, and neither does one here without a coloured template.
    if (kind <= FourMarch_Column) {
        CreateColouredPiece(kind, As<M_ItemColor>(colour), cell, delay, false, needAnim);
    } else if (kind == Specail) {
        const auto piece = CreateANewItemInStart(Templates().m_SpecialItems.collectable, cell, delay, false, needAnim);
        // For this kind the colour field says which look to use: either a goal kind or a piece
        // colour.
        piece->setSpecialAnim(colour);
        // A magic bottle keeps the colour that its look gave it, which its filling needs; a collectable is marked
        // with its goal slot.
        if (!IsPieceColour(As<M_ItemColor>(colour))) piece->m_Color = SlotColour(As<Collections>(colour));
    } else if (kind == Dragon) {
        const auto piece = CreateANewItemInStart(Templates().m_SpecialItems.dragon, cell, delay, false, needAnim);
        // An egg carries the item's own colour, not a goal slot.
        piece->m_Color = As<M_ItemColor>(colour);
        piece->RefreshDragon();
        level.isMod_Dragon = true;
    } else if (kind == Stone || kind >= ColorBomb) {
        CreateBlockerInStart(code, cell, delay, needAnim, isExtend);
    }
}

// Mechanisms that make their own objects are tried first, and the rest go through `MakeBlocker`.
// `delay` and `needAnim` reach only that last branch.
void BoardBuilder::CreateBlockerInStart(State code, Cell cell, float delay, bool needAnim, bool isExtend) {
    using enum M_SquareState;
    constexpr float kGopherSeconds = 0.6f;
    constexpr float kGopherSpread = 0.3f;
    M_GamePlay& board = owner();
    const auto kind = As<M_ItemType>(code);
    if (Between(code, Bone2_Row, Bone8_Col)) return board.bones.CreateBone(cell, kind);
    if (Between(code, PushRocket_G, PushRocket_O)) return board.pushRockets.CreatePushRocket(kind, cell);
    if (IsAnyOf(code, GopherBaseHole, GopherBaseCandy)) {
        // Gives 0.3 to 0.9 seconds, so that gophers do not all appear together. The cell has no
        // gopher from this call until then.
        const float wait = kGopherSeconds + Random::Range(-kGopherSpread, kGopherSpread);
        delayCall(this, wait, [this, kind, cell] { owner().gophers.CreateGopher(kind, cell); });
    } else if (code == ColorBomb) {
        // The footprint is claimed before the bomb is made, so the other cells are already empty
        // and marked by then. Macaroons and ice bears below keep the same order.
        OccupyFootprint(code, cell);
        board.colourBombs.CreateColorBomb(cell);
    } else if (code == Macaroon) {
        OccupyFootprint(code, cell);
        board.macaroons.CreateMacaroon(cell);
    } else if (Between(code, Big_Col_IceBear, Small_Col_IceBear)) {
        OccupyFootprint(code, cell);
        board.iceBears.CreateIceBear(cell, kind);
    } else if (code == CocoField) {
        board.level().isMod_CocoField = true;
        board.cocoFields.CreateCocoField(cell);
    } else if (const Ref<ItemManager> piece = MakeBlocker(code, cell, delay, needAnim)) {
        // A blocker that holds its cell needs the cell to know, whatever the matrix says there.
        SquareManager& square = *board.FloorPool[cell];
        // The layers below and above keep what they had; only the main layer takes the code.
        if (square.SquareState != code) square.setState(code, square.SquareState_Down, square.SquareState_Top);
        if (isExtend && IsAnyOf(code, GemBoxClose, GemBoxOpen)) {
            // In addition to `GemBoxs`, where `Enrol` has already put the box.
            board.shells.extendGembox.push_back(piece->Get<StoneManager>());
        }
    }
}

}  // namespace quintaro
