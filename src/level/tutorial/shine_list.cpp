/*
 * Gathers the objects that a tutorial level introduces and flashes them in rounds. Collect turns
 * the level into a collector function, directly or by way of a cell code, and the collector
 * appends to one shared list, leaving out what is already there. ShineWhenDue walks that list on a
 * timer, so it flashes whatever the calls so far have gathered. The list grows from step to step;
 * only the code for puddings empties it.
 */
#include "level/tutorial/shine_list.h"

#include <algorithm>

#include "board/blockers/conveyor_view.h"
#include "board/blockers/door_view.h"
#include "board/blockers/doors.h"
#include "board/blockers/extension_cover.h"
#include "board/blockers/gum_chains.h"
#include "board/blockers/gum_view.h"
#include "board/blockers/ice_bear_view.h"
#include "board/blockers/item_machine_view.h"
#include "board/blockers/lock_view.h"
#include "board/blockers/macaroon_view.h"
#include "board/blockers/puddings.h"
#include "board/blockers/stone_maker_view.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_motions.h"
#include "board/engine/colour_bomb_view.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/util/constants.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {
namespace {

using enum M_ItemType;
using Objects = std::vector<Ref<Object>>;

// Counted from the start of one round to the start of the next, in game time.
constexpr double kShinePause = 2;
constexpr float kBrightness = 0.35f;
constexpr float kShineSeconds = 0.3f;
constexpr float kStagger = 0.01f;

// The position in this list gives the button number, so the order matters.
constexpr std::array kBoosterLevels{7, 10, 16};
constexpr int kPuddings = 80;
constexpr int kPuddingMachines = 81;

bool Inside(Rect window, Vec2 point) {
    // A point on the edge is outside.
    return point.x > window.min.x && point.x < window.max.x && point.y > window.min.y && point.y < window.max.y;
}

void AddPictures(Object& view, Objects& list) {
    for (Ref<Graphic> graphic : view.GetAllInChildren<Graphic>(Inactive::Skip)) {
        // Other graphics under the view, such as texts, are left out.
        if (graphic.As<Sprite>() || graphic.As<Skeleton>()) AddUnique(list, graphic->object());
    }
}

// Each of the following adds one kind of thing in the window to the list.

template <M_ItemType kFirst, M_ItemType kLast = kFirst>
void Pieces(Rect window, Objects& list) {
    // A piece is judged by the centre of the cell that holds it, not by where its object is drawn.
    // The type test is a range, so it depends on the order of the enumerators in M_ItemType.
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = M_GamePlay::Instance->ItemPool[cell];
        if (!piece || !Between(piece->ItemType, kFirst, kLast)) continue;
        if (Inside(window, IndexToPixel(cell))) AddUnique(list, piece->object());
    }
}

template <class View>
void Views(Rect window, Objects& list) {
    for (Ref<Object> root : RootObjects()) {
        for (Ref<View> view : root->GetAllInChildren<View>(Inactive::Skip)) {
            // The window is in board positions while the view's position includes the board's
            // offset, so the offset comes off first.
            const Vec2 place = Vec2(view->object()->position()) - M_Functions::State().GamePosOffset;
            if (Inside(window, place)) AddPictures(*view->object(), list);
        }
    }
}

void Books(Rect window, Objects& list) {
    Pieces<Book>(window, list);
    Pieces<Book_G, Book_O>(window, list);
}

void CookieFloors(Rect window, Objects& list) {
    for (Cell cell : kCellsByColumn) {
        const SquareManager& square = *M_GamePlay::Instance->FloorPool[cell];
        // Floors in any other state than Cookie1 are passed over.
        if (square.SquareState_Down != M_SquareState::Cookie1 || !Inside(window, IndexToPixel(cell))) continue;
        AddUnique(list, square.GetTopSpriteRenderer()->object());
    }
}

Rect AroundCell(Cell cell) {
    // Centres of neighbouring cells lie a whole UnitScale away, so a search in this square finds
    // only what is centred in this cell.
    return {IndexToPixel(cell) - UnitScale / 2, IndexToPixel(cell) + UnitScale / 2};
}

void GumChains(Rect window, Objects& list) {
    for (const GumChainCfg& chain : LevelManager::Instance->gumChains) {
        // The first link decides for the whole chain: if its cell is in the window, links outside
        // the window are added too. A chain must have at least one link.
        if (!Inside(window, IndexToPixel(chain.front().cell))) continue;
        for (const GumSegmentCfg& link : chain) Views<quintaro::TataGum>(AroundCell(link.cell), list);
    }
}

// The window is ignored here and in PortalEntries: entries are added wherever they lie on the
// board.
void ConveyorEntries(Rect, Objects& list) {
    for (const PassLineCfg& belt : LevelManager::Instance->conveyors) {
        if (belt.type == PassLineType::In) Views<PassLine>(AroundCell(belt.cell), list);
    }
}

void PortalEntries(Rect, Objects& list) {
    for (const PassDoorCfg& door : LevelManager::Instance->doors) {
        AddPictures(*M_GamePlay::Instance->passDoors.Pair(door.DoorID).Src_DoorIn->object(), list);
    }
}

using Collector = void (*)(Rect window, Objects& list);

/// What flashes for a cell code.
constexpr std::pair<int, Collector> kCollectors[]{
    {2, Pieces<Stone>},
    {3, Pieces<Stone>},
    {8, Views<LockManager>},
    {15, Pieces<Specail>},
    {22, Books},
    {26, Pieces<SantaGift>},
    {30, CookieFloors},
    {34, Views<ColorBombManager>},
    {35, Pieces<DeriveBox>},
    {36, Pieces<CookieDog>},
    {37, Pieces<PearlShell>},
    {38, Views<MacaroonManager>},
    {44, Pieces<IceCream>},
    {54, Books},
    {55, Books},
    {56, Books},
    {57, Books},
    {58, Books},
    {59, Books},
    {61, Pieces<Stone_G, Stone_O>},
    {68, Pieces<BirdEgg>},
    {69, Pieces<Doughnut>},
    {70, Pieces<Jelly>},
    {71, Pieces<CookieMaker>},
    {73, Views<IceBearManager>},
    {76, Pieces<GemBoxClose, GemBoxOpen>},
    {kPuddings, Pieces<Pudding>},
    {kPuddingMachines, Views<PuddingMechineManager>},
    {84, Pieces<Lamp>},
    {98, Pieces<YellowFlower>},
    {100, PortalEntries},
    {103, Views<ExtendBlock>},
    {220, Pieces<AccSantaGift1>},
    {221, Pieces<AccSantaGift2>},
};

/// The cell code of what a level introduces.
constexpr std::pair<int, int> kCodeByLevel[]{
    {6, 22},   {9, 15},   {11, 36},  {15, 30},  {21, 2},    {31, 26},  {41, 55},   {51, 44},
    {61, 38},  {71, 61},  {81, 37},  {91, 3},   {101, 34},  {121, 35}, {141, 8},   {181, 68},
    {201, 73}, {241, 69}, {281, 70}, {321, 71}, {361, 103}, {401, 76}, {451, 100}, {901, kPuddingMachines},
    {1001, 84}};

/// The levels that introduce something without a cell code.
constexpr std::pair<int, Collector> kCollectorByLevel[]{
    {161, Views<ItemMachineManager>},
    {501, Views<StoneMakerManager>},
    {551, ConveyorEntries},
    {601, GumChains},
};

// Returns the value of the first row with this key, or nothing. Level 41, for example, gives code
// 55 in kCodeByLevel, which gives Books in kCollectors.
template <class Value, size_t kRows>
std::optional<Value> LookUp(const std::pair<int, Value> (&table)[kRows], int key) {
    const auto row = std::ranges::find(table, key, &std::pair<int, Value>::first);
    return row == std::end(table) ? std::nullopt : std::optional(row->second);
}

}  // namespace

std::optional<int> BoosterTaughtIn(int level) {
    const int index = IndexOf(kBoosterLevels, level);
    // Level 10 is at index 1 and so teaches button 2.
    return index < 0 ? std::nullopt : std::optional(index + 1);
}

void ShineList::Collect(int level, Rect window) {
    // Levels in this table have no cell code, so they are looked up first and finish here.
    if (const auto collect = LookUp(kCollectorByLevel, level)) return (*collect)(window, m_kShineObjList);
    const std::optional<int> code = LookUp(kCodeByLevel, level);
    if (!code) return;
    // In level 901 the first call finds the flag false, sets it and collects the machines; each
    // later call finds it true and collects puddings instead. The exchange comes after the && so
    // that other levels leave the flag alone.
    const bool puddingsTurn = code == kPuddingMachines && std::exchange(showedMachines_, true);
    CollectCode(puddingsTurn ? kPuddings : *code, window);
}

void ShineList::CollectCode(int code, Rect window) {
    // Emptied so that the machines of the step before stop flashing once it is the puddings' turn.
    // Other codes add to what is there.
    if (code == kPuddings) m_kShineObjList.clear();
    // A code without a row adds nothing.
    if (const auto collect = LookUp(kCollectors, code)) (*collect)(window, m_kShineObjList);
}

void ShineList::ShineWhenDue() {
    // The due time starts at zero, so the first round comes as soon as there is something to
    // flash. An empty list leaves the timer as it is.
    if (m_kShineObjList.empty() || Time::Game() < nextShineTime_) return;
    nextShineTime_ = Time::Game() + kShinePause;
    float delay = 0;
    for (Ref<Object> object : m_kShineObjList) {
        MoveEffectManager::Instance->motions.ShineItem(object, kBrightness, kShineSeconds, delay);
        // Each object starts a hundredth of a second after the one before, so the flash runs
        // through the list as a wave: the 31st starts 0.3 seconds after the first.
        delay += kStagger;
    }
}

}  // namespace quintaro
