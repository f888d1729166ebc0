// The order in which a level's board comes into being.

#include "board/model/board_builder.h"

#include "board/blockers/coconut_fields.h"
#include "board/blockers/gum_chains.h"
#include "board/blockers/jam.h"
#include "board/blockers/mechanisms.h"
#include "board/engine/match_finder.h"
#include "board/engine/move_search.h"
#include "board/engine/refill.h"
#include "board/model/board_templates.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/pre_level_items.h"
#include "board/model/square.h"
#include "board/model/start_layout.h"
#include "core/sound/level_sounds.h"
#include "core/tuning/vals.h"
#include "core/util/chance.h"
#include "engine/engine.h"
#include "level/rules/board_edges.h"
#include "level/rules/drop_rates.h"
#include "level/rules/hidden_cells.h"
#include "level/rules/special_drops.h"

namespace quintaro {
namespace {

// Pause between finishing the board and setting `isReadyToStart`.
constexpr float kBuildSeconds = 0.4f;
constexpr float kLongestEntranceDelay = 0.5f;
constexpr float kEntranceSeconds = 0.5f;
/// Far more than any board that can hold a move needs.
constexpr int kMostLayouts = 5000;

const Template& FloorTemplate(Cell cell) {
    if (Vals::Inst()._testForTemp && Vals::Inst()._tempFloor) return Vals::Inst()._tempFloor;
    // Alternates the two floors like a chessboard: (2, 3) sums to 5 and gets the odd one, (2, 4)
    // sums to 6 and gets the even one.
    return (cell.x + cell.y) % 2 == 0 ? Templates().m_Floors.even : Templates().m_Floors.odd;
}

/// The number under which a pre-placed piece takes part in lines; 0 when it matches nothing.
int LayoutColour(const PreLoadItem& item) {
    using enum M_ItemType;
    constexpr int kEgg = 8, kNest = 9;
    // These kinds keep their own colour number and so can line up with ordinary pieces. The two
    // dragon colours below get separate numbers, 8 and 9.
    if (item.kind == Normal || Between(item.kind, CrossMarch, FourMarch_Column)) return item.colour;
    if (item.kind == Dragon && item.colour == Num(M_ItemColor::Color_Dragon2)) return kEgg;
    if (item.kind == Dragon && item.colour == Num(M_ItemColor::Color_Dragon1)) return kNest;
    return 0;
}

}  // namespace

// The steps depend on each other: `LayOutColours` reads the floors and pieces that `MakeCells`
// creates. A level that is not playable, or has no usable layout, ends the routine before
// `isReadyToStart` is set.
Routine BoardBuilder::initFloor() {
    co_await EndOfFrame();
    M_GamePlay& board = owner();
    LevelManager& level = board.level();
    if (!level.isPlayable()) co_return;

    MakeCells();
    board.jam.Jam_OnAfterInitFloor();
    if (level.isMod_SpecailCollect) level.specialDrops.PreLoadSpecialItem();
    if (!LayOutColours()) {
        level.Abandon("no layout without a line has a move");
        co_return;
    }
    level.edges.createEdgeAndShadow();
    PlaceMechanisms(board);

    co_await Seconds(kBuildSeconds);
    board.isReadyToStart = true;
}

void BoardBuilder::MakeCells() {
    using enum M_SquareState;
    M_GamePlay& board = owner();
    LevelManager& level = board.level();
    // The floors are all created in a pass of their own, so that `FloorPool` is complete before
    // states are set and pieces are made.
    for (Cell cell : kCellsByRow) {
        const Ref<Object> floor = Instantiate(FloorTemplate(cell), object());
        floor->SetLocalPosition(IndexToPixel(cell));
        board.FloorPool[cell] = floor->Get<SquareManager>();
        board.FloorPool[cell]->cell = cell;
    }
    for (Cell cell : kCellsByRow) {
        if (Contains(m_preLoadPoses, cell)) continue;  // a dog has taken it
        const M_SquareState floor = level.map_Bottom[cell];
        if (board.tataGums.Covers(cell)) {
            // Under gum, only jam and the two bone cookies keep their floor state; the upper and
            // top codes are not applied and no piece is created. The `continue` also means such a
            // cell does not switch on the grass or scorched mode.
            const bool showsUnderGum = IsJam(floor) || IsAnyOf(floor, BoneCookie1, BoneCookie2);
            board.FloorPool[cell]->setState(M_SquareState::TataGum, showsUnderGum ? floor : Normal, Normal);
            continue;
        }
        board.FloorPool[cell]->setState(level.map_Upper[cell], floor, level.map_Top[cell]);
        TryCreateASquareItem(level.map_Upper[cell], cell, true);
        // One matching cell is enough to switch the mode on, and later cells cannot switch it off
        // again.
        level.isMod_MagicGrass |= floor == MagicGrass;
        level.isMod_Scorched |= floor == ScorchedPlace;
    }
}

// Records the colours of the pre-placed pieces, collects the cells that still need one, and then
// tries random layouts until one has a possible move. The colours end up in `ItemIndex`, from
// which `PlaceOrdinary` later makes the pieces.
bool BoardBuilder::LayOutColours() {
    M_GamePlay& board = owner();
    const LevelManager& level = board.level();
    CellList specials, fives;
    for (const PreLoadItem& item : level.m_PreLoadItems) {
        if (Between(item.kind, M_ItemType::Bone2_Row, M_ItemType::Bone8_Col)) continue;
        // The whole footprint is reserved, not just the anchor cell, so ordinary pieces stay out
        // from under larger ones. This happens even where the floor is empty; only the colour is
        // skipped then.
        for (Cell cell : Footprint(As<M_SquareState>(item.kind), item.cell)) m_preLoadPoses.push_back(cell);
        if (board.FloorPool[item.cell]->isEmpty) continue;
        ItemIndex[item.cell] = LayoutColour(item);
        if (Between(item.kind, M_ItemType::FiveMarch, M_ItemType::FourMarch_Column)) specials.push_back(item.cell);
        if (item.kind == M_ItemType::FiveMarch) fives.push_back(item.cell);
    }

    CellList free;
    for (Cell cell : kCellsByRow) {
        const M_SquareState code = level.map_Upper[cell];
        // Codes from `Pending` upwards and `ItemNull` get no random colour, nor do empty floors,
        // occupied cells and reserved ones.
        if (code == M_SquareState::ItemNull || code >= M_SquareState::Pending) continue;
        if (!board.FloorPool[cell]->isEmpty && !board.ItemPool[cell] && !Contains(m_preLoadPoses, cell)) {
            free.push_back(cell);
        }
    }
    StartLayout layout(ItemIndex, level.rates.ItemRates);
    for (int attempt = 0; attempt < kMostLayouts; ++attempt) {
        // The move search runs only on a layout that `SetItemIndex` accepted. Either failure costs
        // one of the attempts, and running out of them makes `initFloor` abandon the level.
        if (layout.SetItemIndex(free) && board.finder().moves.IfHasMarch(ItemIndex, specials, fives)) return true;
    }
    return false;
}

void BoardBuilder::initItems() {
    M_GamePlay& board = owner();
    const LevelManager& level = board.level();
    LevelSounds::PlayAudio(M_AudioName::CandyShow);
    const float preLoadedDelay = PlacePreLoaded();
    const float lastDelay = std::max(preLoadedDelay, PlaceOrdinary());
    if (PreLevelItems::AreDue()) {
        board.preItems.PreItemsIn();
    } else {
        board.ChangeState(M_GameState::waitToPlay);
        board.waitTime = lastDelay + kEntranceSeconds;
    }
    if (level.isMod_MagicBottle || level.isMod_SpecailCollect) StartRoutine(InitFlag());
    if (level.isMod_CocoField) board.cocoFields.ShowFlowers();
}

// Items under gum or on hidden cells are handed over for later and do not affect the returned
// delay. The rest start at random moments, and the latest one is returned. Bones start at once, so
// they cannot lengthen the wait.
float BoardBuilder::PlacePreLoaded() {
    M_GamePlay& board = owner();
    LevelManager& level = board.level();
    float lastDelay = 0;
    for (const PreLoadItem& item : level.m_PreLoadItems) {
        if (board.tataGums.Covers(item.cell)) {
            board.tataGums.HoldBack(item);
        } else if (IsHideId(level.map_Upper[item.cell])) {
            level.hidden.m_PreloadPendingItems.push_back(item);
        } else {
            const float delay = Random::Range(0.0f, kLongestEntranceDelay);
            CreateAnItemInStart(item, delay, true);
            lastDelay = std::max(lastDelay, delay);
        }
    }
    for (const PreLoadItem& bone : level.m_PreloadBonesItems) CreateAnItemInStart(bone, 0, true);
    return lastDelay;
}

float BoardBuilder::PlaceOrdinary() {
    float lastDelay = 0;
    for (Cell cell : kCellsByColumn) {
        // Pre-placed pieces also have a colour in `ItemIndex`, so the reserved cells must be
        // skipped to avoid a second piece there.
        if (ItemIndex[cell] == 0 || Contains(m_preLoadPoses, cell)) continue;
        const float delay = Random::Range(0.0f, kLongestEntranceDelay);
        // Layout numbers count from 1 because 0 means no piece, while `CertainItem` counts from 0:
        // number 3 asks for item 2.
        CreateANewItemInStart(owner().level().rates.CertainItem(ItemIndex[cell] - 1), cell, delay, false, true);
        lastDelay = std::max(lastDelay, delay);
    }
    return lastDelay;
}

Routine BoardBuilder::InitFlag() {
    constexpr float kFlagDrop = 0.65f * UnitScale;
    Instantiate(Templates().waterPlane, object());
    co_await NextFrame();
    const LevelManager& level = owner().level();
    // A reference, so the exits found here are the ones the refill code uses.
    CellList& exits = owner().refill.m_DropPoses;
    exits = level.Level_DropPoints;
    for (Cell cell : kCellsByColumn) {
        if (level.isMod_CustomDrop || level.map_Upper[cell] == M_SquareState::Empty) continue;
        // Keeps the first non-empty cell of each column, relying on the cells of a column coming
        // one after another. If (0, 0) is empty, (0, 1) is taken, (0, 2) is skipped because its
        // column has an exit, and (1, 0) comes next. With custom drops the level's own points
        // stand unchanged.
        if (exits.empty() || exits.back().x != cell.x) exits.push_back(cell);
    }
    for (Cell cell : exits) {
        Instantiate(Templates().m_Flag, object())->SetLocalPosition(IndexToPixel(cell) - Vec2(0, kFlagDrop));
    }
}

// Picks one ordinary piece's cell at random and marks its floor. It reads `ItemPool`, so the
// pieces must already be placed; with no ordinary piece it does nothing.
void BoardBuilder::initGrowPos() {
    CellList ordinary;
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        if (piece && piece->ItemType == M_ItemType::Normal) ordinary.push_back(cell);
    }
    if (!ordinary.empty()) owner().FloorPool[ordinary[M_Functions::RandomInt(SizeOf(ordinary))]]->setModGrow();
}

}  // namespace quintaro
