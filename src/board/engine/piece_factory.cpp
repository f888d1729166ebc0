/*
 * Draws, builds and books the pieces that enter the board while a level is played. Refill gets its
 * chance pieces from DrawNewPiece, its machine products from ItemMachineCreateItem and its pattern
 * pieces from CreateItemImp. These lead to small makers that copy a template under the board and,
 * for collectables, bomb boxes and some blockers, also change the level's counters and mode flags.
 * One draw therefore alters the chances of the next, and a caller that throws a piece away leaves
 * the counters changed. Standing the piece on a cell is a separate step, done by Place or by the
 * refill's fall.
 */
#include "board/engine/piece_factory.h"

#include "board/blockers/shells.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_motions.h"
#include "board/engine/game_play.h"
#include "board/model/board_builder.h"
#include "board/model/board_templates.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/util/chance.h"
#include "engine/engine.h"
#include "level/rules/drop_rates.h"
#include "level/rules/level_manager.h"
#include "level/rules/rate_table.h"

namespace quintaro {

namespace {

using State = M_SquareState;

/// Product ids from here on name a coloured piece.
constexpr int kFirstPieceId = 1000;

// Ties a level's drop rate to the blocker it brings. The rate is a member pointer, so the table
// below holds for whichever level is loaded.
struct DropChance {
    float LevelFile::*rate;
    State code;
};

// The order counts, because DrawNewPiece stops at the first success. With two rates of 0.1 and the
// others at 0, the earlier blocker comes in 10% of the draws and the later one in 9%, since it is
// tried only when the first has failed.
constexpr std::array kDropChances{
    DropChance{&LevelFile::DropRate_DeriveBox, State::DeriveBox},
    DropChance{&LevelFile::DropRate_BirdEgg, State::BirdEgg},
    DropChance{&LevelFile::DropRate_Doughnut, State::Doughnut},
    DropChance{&LevelFile::DropRate_CookieMaker, State::CookieMaker},
    DropChance{&LevelFile::DropRate_YellowFlower, State::YellowFlower},
};

bool Percent(int chance) {
    return M_Functions::RandomInt(100) < chance;
}

/// While an event runs, some ordinary pieces wear its badge.
void DrawSymbol(ItemManager& piece) {
    if (piece.ItemType == M_ItemType::Normal && LevelManager::Instance->rates.IsRandomItemSymbol()) piece.SetSymbol();
}

// Null for a code without a template here, which MakeBlocker passes on as an absent piece. The
// coloured books are found by their distance from Book_G, so the books array must keep the order
// of the codes.
const Template* BlockerTemplate(State code) {
    const BoardTemplates& all = Templates();
    if (Between(code, State::Book1, State::Book3)) return &all.m_Blocks.book;
    if (Between(code, State::Book_G, State::Book_O)) return &all.m_Blocks.books[Num(code) - Num(State::Book_G)];
    switch (code) {
        case State::DeriveBox: return &all.m_SpecialItems.deriveBox;
        case State::BirdEgg: return &all.m_SpecialItems.birdEgg;
        case State::Doughnut: return &all.m_SpecialItems.doughnut;
        case State::CookieMaker: return &all.m_SpecialItems.cookieMaker;
        case State::GemBoxClose:
        case State::GemBoxOpen: return &all.m_SpecialItems.gemBox;
        case State::Pudding: return &all.m_SpecialItems.pudding;
        case State::YellowFlower: return &all.m_SpecialItems.yellowFlower;
        default: return nullptr;
    }
}

/// The product leaps out of the box that burst.
void PopOut(ItemManager& piece) {
    // The curves all end at 0, so the picture returns to its own size, angle and place after the
    // leap. The scale, turn and leap act on the picture and not on the piece's object, whose
    // position was set for the cell.
    constexpr float kSeconds = 1.2f;
    const Ref<Object> picture = piece.m_itemTransform;
    if (!picture) return;
    const Curve leap("0:0 0.25:1~OutQuad 0.5:0~InQuad 0.6:0.12~OutQuad 0.7:0~InQuad 1:0");
    tween::Scale(picture, 1.5f, kSeconds).SetEase(leap);
    tween::Rotate(picture, 25, kSeconds).SetEase(Curve("0:0 0.2:1 0.45:-0.4 0.7:0 1:0"));
    tween::LocalMove(picture, Vec2(-30, 160), kSeconds).SetEase(leap);
    MoveEffectManager::Instance->motions.ShineItem(piece.object(), 1, 1, Curve("0:0 0.3:0.6 1:0"), 0.5f);
}

}  // namespace

Ref<ItemManager> PieceFactory::Copy(const Template& original) {
    return Instantiate(original, owner().object())->Get<ItemManager>();
}

// The position, the piece's own cell and the pool entry must agree, so they are set together. An
// earlier entry is overwritten without being destroyed.
void PieceFactory::Place(Ref<ItemManager> piece, Cell cell) {
    piece->object()->SetLocalPosition(RestPosition(cell));
    piece->cell = cell;
    owner().ItemPool[cell] = piece;
}

// The draws run from the rarest claim to the commonest: collectable, bomb box, blocker, ordinary
// piece. The first that succeeds ends the call, and the last cannot fail to be reached, so a
// column that asks is served.
Ref<ItemManager> PieceFactory::DrawNewPiece(int x, bool fromTop) {
    LevelManager& level = owner().level();
    if (DrawsCollectable()) {
        const int slot = DrawCollectableSlot();
        return MakeCollectable(level.m_Collections[slot], slot);
    }
    if (DrawsBombBox()) return MakeBombBox(true);
    if (owner().isHarvest) {
        // In the bonus phase the blocker rates are passed over, and the colour is chosen so as not
        // to make a line. The test looks at the top cell of the column, not at the cell where the
        // piece will come to rest.
        return Copy(level.rates.CertainItem(checkDropItem({x, level.ColumnTopLine[x]}, level.rates.RandomItemIndex())));
    }
    for (const DropChance& chance : kDropChances) {
        // A rate of 0 is dismissed before a random number is drawn for it.
        if (level.*chance.rate > 0 && Random::Value() < level.*chance.rate) return MakeBlocker(chance.code);
    }
    const Ref<ItemManager> piece = Copy(level.rates.RandomItem());
    if (fromTop) DrawSymbol(*piece);
    return piece;
}

// With none in play there are two independent tries, at 30% and at 10%, which together succeed in
// 1 - 0.7 * 0.9 = 37% of the draws. With one in play only the 10% try is left, and with two there
// is none, even if the level's maximum is higher.
bool PieceFactory::DrawsCollectable() const {
    const LevelManager& level = owner().level();
    const int inPlay = level.m_specailItemInGame;
    if (!level.isMod_SpecailCollect || owner().isFirstCheck || inPlay >= level.m_maxSpecailItemInGame) return false;
    if (std::ranges::none_of(level.SpecialNeeds, [](int need) { return need > 0; })) return false;
    return (inPlay < 1 && Percent(30)) || (inPlay <= 1 && Percent(10));
}

// The chance grows with the number of missing boxes: one missing gives 1 * 3 + 5 = 8%, three give
// 14%. It falls back as MakeBombBox counts each new box.
bool PieceFactory::DrawsBombBox() const {
    const LevelManager& level = owner().level();
    const int missing = level.MaxBombs - level.BombsInLevel;
    return level.isMod_BombBox && !owner().isFirstCheck && missing > 0 && Percent(missing * 3 + 5);
}

// Needs at least one positive entry in SpecialNeeds, which DrawsCollectable has checked; without
// one the search would answer an index past the end. A drawn slot that needs nothing gives way to
// a lower one, then to the first in need: for needs of {1, 0, 2}, a draw of 2 gives slot 2, while
// 1 and 0 both give slot 0.
int PieceFactory::DrawCollectableSlot() const {
    const auto& needs = owner().level().SpecialNeeds;
    const int drawn = M_Functions::RandomInt(kGoalSlots);
    if (drawn == 2 && needs[2] > 0) return 2;
    if (drawn > 0 && needs[1] > 0) return 1;
    return static_cast<int>(std::ranges::find_if(needs, [](int need) { return need > 0; }) - needs.begin());
}

// Takes one from the slot's need and adds one to the number in play, which are the two values
// DrawsCollectable looks at. The colour records the slot, counted from 0, and is also what the
// refill checks at an exit.
Ref<ItemManager> PieceFactory::MakeCollectable(Collections kind, int slot) {
    const bool isBalloon = kind == Collections::CookieClown;
    const Ref<ItemManager> piece =
        Copy(isBalloon ? Templates().m_SpecialItems.cookieClown : Templates().m_SpecialItems.collectable);
    if (!isBalloon) piece->setSpecialAnim(Num(kind));
    piece->m_Color = Plus(M_ItemColor::Color_specail_Pos1, slot);
    --owner().level().SpecialNeeds[slot];
    ++owner().level().m_specailItemInGame;
    return piece;
}

// Counting the box here keeps drawn and machine-made boxes within the same sum. Setting the mode
// flag means that a box from a machine also opens the way for DrawsBombBox to bring more.
Ref<ItemManager> PieceFactory::MakeBombBox(bool isNew) {
    LevelManager& level = owner().level();
    const Ref<ItemManager> box = Copy(Templates().m_Blocks.bombBox);
    box->SetBombBox(level.BombStepInLevel, isNew);
    level.isMod_BombBox = true;
    ++level.BombsInLevel;
    return box;
}

// Absent when the code has no template. The view is optional, as not every blocker copy need carry
// a StoneManager.
Ref<ItemManager> PieceFactory::MakeBlocker(State code) {
    const Template* original = BlockerTemplate(code);
    if (!original) return nullptr;
    const Ref<ItemManager> piece = Copy(*original);
    const Ref<StoneManager> view = piece->Get<StoneManager>();
    if (view) view->SetStone(code);

    LevelManager& level = owner().level();
    // A blocker that arrives during play switches its mode on, because the level may have started
    // without one.
    if (code == State::YellowFlower) level.isMod_CocoField = true;
    if (IsAnyOf(code, State::GemBoxClose, State::GemBoxOpen)) {
        // The type follows the code, so a closed and an open gem box differ in type although they
        // share a template. The box must also join the shells' list.
        piece->ItemType = As<M_ItemType>(code);
        owner().shells.GemBoxs.push_back(view);
        level.isMod_GemBox = true;
    }
    return piece;
}

// Indices count from 0 and colours from 1, hence the +1 and -1. Colours are tried until one makes
// no line; for index 2, colour 3 is tested, and if it makes a line and 5 comes next and fits, the
// answer is 4. When no colour is left, the last one is kept even if it makes a line, so the loop
// ends.
int PieceFactory::checkDropItem(Cell cell, int index) const {
    std::vector<int> tried;
    for (int colour = index + 1;;) {
        tried.push_back(colour);
        const int next = owner().level().rates.ChangeItemIndex(tried);
        if (next == kNoColourLeft || !CheckIsDropItemMarch(cell, static_cast<M_ItemColor>(colour))) return colour - 1;
        colour = next;
    }
}

// Counts like-coloured pieces outwards from the cell and stops at the first gap or other colour.
// The cell itself is not read, so it may be empty. Two alike on one axis complete a line with the
// new piece: one on the left and one on the right suffice, but one on the left and one below do
// not.
bool PieceFactory::CheckIsDropItemMarch(Cell cell, M_ItemColor colour) const {
    const auto alike = [&](Forward way, int most) {
        int count = 0;
        while (count < most) {
            const Ref<ItemManager> piece = owner().CheckGetItem(Towards(cell, way, count + 1));
            if (!piece || piece->m_Color != colour) break;
            ++count;
        }
        return count;
    };
    return alike(Forward::Left, 2) + alike(Forward::Right, 2) >= 2 ||
           alike(Forward::Down, 2) + alike(Forward::Up, 1) >= 2;
}

Ref<ItemManager> PieceFactory::CreateItemImp(M_ItemType kind, M_ItemColor colour) {
    const bool isIced = Between(kind, M_ItemType::Doughnut_G, M_ItemType::Doughnut_O);
    if (kind == M_ItemType::Doughnut || isIced) {
        const Ref<ItemManager> doughnut = MakeBlocker(State::Doughnut);
        // For a plain doughnut this value has no meaning; it is used only when the kind lies in
        // the iced range, whose order must match that of the colours.
        const M_ItemColor icing = Plus(M_ItemColor::Color_G, Num(kind) - Num(M_ItemType::Doughnut_G));
        if (isIced) doughnut->Get<StoneManager>()->SetDoughnutColor(icing, true);
        return doughnut;
    }
    // A five-match piece is made whatever colour is passed; other kinds need one from Color_G to
    // Color_Bless, or nothing is made.
    const bool hasColour = Between(colour, M_ItemColor::Color_G, M_ItemColor::Color_Bless);
    const Ref<ItemManager> piece =
        hasColour || kind == M_ItemType::FiveMarch ? MakeColouredPiece(kind, colour) : nullptr;
    if (piece) piece->object()->SetParent(owner().object(), Keep::Local);
    return piece;
}

Ref<ItemManager> PieceFactory::ItemMachineCreateItem(int id) {
    // For id 1023 the kind is 23 / 10 = 2 and the colour 3; for 1020 the kind is the same and the
    // colour is drawn at random. RandomItemColor counts from 0, so 1 is added.
    if (id >= kFirstPieceId) {
        const int kind = id % kFirstPieceId / 10;
        const int colour = id % 10 > 0 ? id % 10 : owner().level().rates.RandomItemColor() + 1;
        if (kind > Num(M_ItemType::FourMarch_Column)) return nullptr;
        return CreateItemImp(static_cast<M_ItemType>(kind), static_cast<M_ItemColor>(colour));
    }
    const auto code = static_cast<State>(id);
    if (code == State::BombBox) return MakeBombBox(false);
    if (!IsAnyOf(code, State::SpecialItem_P, State::CookieClown)) return MakeBlocker(code);

    const bool isBalloon = code == State::CookieClown;
    const Collections kind = isBalloon ? Collections::CookieClown : Collections::Specail_P;
    // If the level does not list this kind among its goals, a balloon is booked under slot 1 and
    // any other collectable under slot 0.
    const int slot = IndexOf(owner().level().m_Collections, kind);
    return MakeCollectable(kind, slot >= 0 ? slot : isBalloon ? 1 : 0);
}

void PieceFactory::DeriveARandomItem(Cell cell) {
    M_GamePlay& board = owner();
    const int id = board.level().rates.GetDeriveItemID();
    // The box must leave the pool first. Done later, this would wipe out the product, and a level
    // without products would make the burst box itself leap at the end.
    board.SetItemPoolNull(cell);
    if (id >= kFirstPieceId) {
        if (const Ref<ItemManager> piece = ItemMachineCreateItem(id)) {
            Place(piece, cell);
            DrawSymbol(*piece);
        }
    } else if (id > 0) {
        board.FloorPool[cell]->setState_Upper(static_cast<State>(id));
        board.builder.TryCreateASquareItem(static_cast<State>(id), cell, false);
    } else {
        Log::Warning("a derive box burst in a level that lists no products");
    }
    // Read back from the pool because the builder's branch returns no piece here; a failed
    // creation simply shows no leap.
    if (const Ref<ItemManager> product = board.ItemPool[cell]) PopOut(*product);
}

}  // namespace quintaro
