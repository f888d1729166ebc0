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

constexpr double kShinePause = 2;
constexpr float kBrightness = 0.35f;
constexpr float kShineSeconds = 0.3f;
constexpr float kStagger = 0.01f;

constexpr std::array kBoosterLevels{7, 10, 16};
constexpr int kPuddingLevel = 901;

bool Inside(Rect window, Vec2 point) {
    return point.x > window.min.x && point.x < window.max.x && point.y > window.min.y && point.y < window.max.y;
}

void AddPictures(Object& view, Objects& list) {
    for (Ref<Graphic> graphic : view.GetAllInChildren<Graphic>(Inactive::Skip)) {
        if (graphic.As<Sprite>() || graphic.As<Skeleton>()) AddUnique(list, graphic->object());
    }
}

// Each of the following adds one kind of thing in the window to the list.

template <M_ItemType kFirst, M_ItemType kLast = kFirst>
void Pieces(Rect window, Objects& list) {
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
            const Vec2 place = Vec2(view->object()->position()) - M_Functions::State().GamePosOffset;
            if (Inside(window, place)) AddPictures(*view->object(), list);
        }
    }
}

void CookieFloors(Rect window, Objects& list) {
    for (Cell cell : kCellsByColumn) {
        const SquareManager& square = *M_GamePlay::Instance->FloorPool[cell];
        if (square.SquareState_Down != M_SquareState::Cookie1 || !Inside(window, IndexToPixel(cell))) continue;
        AddUnique(list, square.GetTopSpriteRenderer()->object());
    }
}

Rect AroundCell(Cell cell) {
    return {IndexToPixel(cell) - UnitScale / 2, IndexToPixel(cell) + UnitScale / 2};
}

void GumChains(Rect window, Objects& list) {
    for (const GumChainCfg& chain : LevelManager::Instance->gumChains) {
        if (!Inside(window, IndexToPixel(chain.front().cell))) continue;
        for (const GumSegmentCfg& link : chain) Views<quintaro::TataGum>(AroundCell(link.cell), list);
    }
}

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

struct Introduction {
    int level;
    void (*collect)(Rect window, Objects& list);
};

constexpr Introduction kIntroductions[]{
    {6, Pieces<Book>},
    {9, Pieces<Specail>},
    {11, Pieces<CookieDog>},
    {15, CookieFloors},
    {21, Pieces<Stone>},
    {31, Pieces<SantaGift>},
    {41, Pieces<Book>},
    {41, Pieces<Book_G, Book_O>},
    {51, Pieces<IceCream>},
    {61, Views<MacaroonManager>},
    {71, Pieces<Stone_G, Stone_O>},
    {81, Pieces<PearlShell>},
    {91, Pieces<Stone>},
    {101, Views<ColorBombManager>},
    {121, Pieces<DeriveBox>},
    {141, Views<LockManager>},
    {161, Views<ItemMachineManager>},
    {181, Pieces<BirdEgg>},
    {201, Views<IceBearManager>},
    {241, Pieces<Doughnut>},
    {281, Pieces<Jelly>},
    {321, Pieces<CookieMaker>},
    {361, Views<ExtendBlock>},
    {401, Pieces<GemBoxClose, GemBoxOpen>},
    {451, PortalEntries},
    {501, Views<StoneMakerManager>},
    {551, ConveyorEntries},
    {601, GumChains},
    {kPuddingLevel, Views<PuddingMechineManager>},
    {1001, Pieces<Lamp>},
};

}  // namespace

std::optional<int> BoosterTaughtIn(int level) {
    const int index = IndexOf(kBoosterLevels, level);
    return index < 0 ? std::nullopt : std::optional(index + 1);
}

void ShineList::Collect(int level, Rect window) {
    if (level == kPuddingLevel && std::exchange(showedMachines_, true)) {
        m_kShineObjList.clear();
        return Pieces<Pudding>(window, m_kShineObjList);
    }
    for (const Introduction& introduction : kIntroductions) {
        if (introduction.level == level) introduction.collect(window, m_kShineObjList);
    }
}

void ShineList::ShineWhenDue() {
    if (m_kShineObjList.empty() || Time::Game() < nextShineTime_) return;
    nextShineTime_ = Time::Game() + kShinePause;
    float delay = 0;
    for (Ref<Object> object : m_kShineObjList) {
        MoveEffectManager::Instance->motions.ShineItem(object, kBrightness, kShineSeconds, delay);
        delay += kStagger;
    }
}

}  // namespace quintaro
