/*
 * Turns a touch-up into the target of the armed booster and then applies that booster to the
 * board. ClickUp checks and stores the target, and leads either to StartAnimation or, for an
 * exchange, to PickForExchange, which needs two taps. LaunchTool is the common strike: hammer,
 * broom and cap fill m_toolDestryItem and go through the match finder and the clearing, while the
 * exchange and the reset have routes of their own.
 */
#include "board/engine/board_boosters.h"

#include "board/blockers/doughnuts.h"
#include "board/blockers/gum_chains.h"
#include "board/blockers/jam.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/shuffle.h"
#include "board/engine/clearing.h"
#include "board/engine/game_play.h"
#include "board/engine/hints.h"
#include "board/engine/match_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/save/run_state.h"
#include "core/util/clip_names.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "level/boosters/booster_effect.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "platform/ai_manager.h"

namespace quintaro {

using enum M_Tool_Type;

namespace {

constexpr int kGuideEndsWithBooster = 3;
const Vec3 kCapOffset{0, -60, 0};
constexpr int kMirrorBottomOrder = 99;
constexpr int kMirrorMiddleOrder = 100;
const Vec3 kMirrorMiddlePosition{0, 0, -15};

/// No booster harms these.
bool IsSpared(const ItemManager& piece) {
    return IsAnyOf(piece.ItemType, M_ItemType::Specail, M_ItemType::Dragon);
}

bool VerifyCanBeUseTool(const ItemManager& piece) {
    using Kind = M_ItemType;
    // A gem box can be a target only while its StoneManager reports a true state; a box without
    // that component is refused.
    if (IsAnyOf(piece.ItemType, Kind::GemBoxClose, Kind::GemBoxOpen)) {
        const Ref<StoneManager> box = piece.Get<StoneManager>();
        return box && box->GetGemBoxState();
    }
    return !Between(piece.ItemType, Kind::PushRocket_G, Kind::PushRocket_O) && piece.ItemType != Kind::GopherBaseHole;
}

}  // namespace

bool BoardBoosters::Accepts(Ref<ItemManager> piece) const {
    if (!piece || piece->MarkRemoved || IsSpared(*piece) || !VerifyCanBeUseTool(*piece)) return false;
    // Refusing a piece that is already picked keeps a second tap on it from pairing it with
    // itself.
    if (m_tool_Type == ExchangeItems) return piece->ItemType == M_ItemType::Normal && !Contains(m_ExchangeItems, piece);
    return m_tool_Type != MagicCap || IsCandy(piece->ItemType);
}

bool BoardBoosters::ClickUp(Ref<Object> tapped) {
    M_GamePlay& board = owner();
    if (board.m_gameState() != M_GameState::useTools) return false;

    const Ref<ItemManager> piece = tapped->Get<ItemManager>();
    // The piece's own cell counts only if the board holds this very piece there; otherwise the
    // cell is worked out from the tapped object's position.
    const bool isBooked = piece && board.CheckGetItem(piece->cell) == piece;
    const Cell cell = isBooked ? piece->cell : CellAt(board.object()->WorldToLocal(tapped->position()));
    LevelGuide& guide = board.level().guide;
    if (!OnBoard(cell) || !guide.CheckGuidePos(IndexToPixel(cell), true)) return false;

    const bool isGum = tapped->name.starts_with("TataGum");
    // A gum chain can be hit only at its head, and not by the exchange or the cap, which both work
    // on a tapped piece.
    if (isGum ? !board.tataGums.IsHeadCell(cell) || IsAnyOf(m_tool_Type, ExchangeItems, MagicCap) : !Accepts(piece)) {
        return false;
    }
    if (guide.isGuiding && guide.CurrentGuideEndMode() == kGuideEndsWithBooster) guide.GuideOver();

    // Set before the branches below, since PickForExchange stores the target and LaunchTool
    // reports its cell.
    m_toolTarget = piece;
    m_toolTargetPos = cell;
    if (m_tool_Type == ExchangeItems) {
        PickForExchange(WorldPosition(cell));
    } else {
        StartAnimation(WorldPosition(cell));
    }
    return true;
}

void BoardBoosters::StartAnimation(Vec3 target) {
    // Leaving useTools makes ClickUp refuse further taps while the booster is under way.
    owner().ChangeState(M_GameState::waitToolLaunch);
    Vec3 start = target;
    if (m_tool_Type == FlyBroom) start = BoosterBar::Instance->RocketPosition();
    if (m_tool_Type == MagicCap) start += kCapOffset;
    if (m_tool_Type == ResetAllItems) {
        start = {};
        ToolAnimation::Create(start)->InitToolAnimation(M_Functions::Tool_Mirror_Launch_Bottom, kMirrorBottomOrder);
        ToolAnimation::Create(kMirrorMiddlePosition)
            ->InitToolAnimation(M_Functions::Tool_Mirror_Launch_Middle, kMirrorMiddleOrder);
        // The reset strikes right away, without waiting for the animation created below.
        LaunchTool();
    }
    m_Tool_Anim = ToolAnimation::Create(start);
    m_Tool_Anim->m_targetPos = target;
}

void BoardBoosters::PickForExchange(Vec3 position) {
    const Ref<ToolAnimation> hand = ToolAnimation::Create(position);
    m_ExchangeItems.push_back(m_toolTarget);
    m_ExchangePoses.push_back(position);
    hand->InitExhangeHand(m_toolTarget);
    // After the first pick the state stays useTools, so that ClickUp can take the second piece.
    // The second pick closes the input and launches.
    if (m_ExchangeItems.size() == 1) {
        m_FirtFingerAnim = hand;
        return;
    }
    m_Tool_Anim = hand;
    owner().ChangeState(M_GameState::waitToolLaunch);
    LaunchTool();
}

void BoardBoosters::LaunchTool() {
    M_GamePlay& board = owner();
    ++board.OperateStep;
    board.isCheckedPlaying = false;
    // Drops the cells of the previous strike; the exchange and the reset list none of their own.
    m_toolDestryItem.clear();
    AIManager::Instance().SaveOperacteData(m_tool_Type, m_toolTargetPos);

    switch (m_tool_Type) {
        case Hammer:
            ++M_GameData::State().curGameUseTool_Hammer;
            m_toolDestryItem = {m_toolTargetPos};
            break;
        case FlyBroom:
            ++M_GameData::State().curGameUseTool_FlyBroom;
            ListBroomCells();
            break;
        case MagicCap:
            ++M_GameData::State().curGameUseTool_MagicCap;
            ListCapCells();
            break;
        case ExchangeItems:
            isFirstHand = true;
            // Each hand heads for the other's place, so both positions must have been stored by
            // now.
            m_FirtFingerAnim->StartExchange(m_ExchangePoses[1], true);
            m_Tool_Anim->StartExchange(m_ExchangePoses[0], false);
            break;
        case ResetAllItems: board.effects().shuffle.ResetAllItemsPosition(); break;
        case None: break;
    }

    board.jam.Jam_OnLaunchTool();
    // The cell list must be complete here: the clearing can take it over as its colour cells.
    if (IsAnyOf(m_tool_Type, Hammer, FlyBroom, MagicCap)) {
        board.finder().checkMatch();
        board.clearing.destroyAndCreatNewItems(SpecialDestroyMode::FromTool);
    }
    BoosterBar::Instance->TryUseTool(m_tool_Type);
}

void BoardBoosters::ListBroomCells() {
    M_GamePlay& board = owner();
    const auto sweep = [&](Cell cell) {
        const Ref<ItemManager> piece = board.ItemPool[cell];
        if (piece) board.effects().doughnuts.Doughnut_CheckMarkPreproc(piece);
        // An empty cell is listed too, and so is a spared piece if its cell is locked.
        if (!piece || !IsSpared(*piece) || board.FloorPool[cell]->isLock) m_toolDestryItem.push_back(cell);
    };
    const Cell target = m_toolTargetPos;
    for (int y = 0; y <= board.level().ColumnTopLine[target.x]; ++y) sweep({target.x, y});
    for (int x = 0; x < kBoardSize; ++x) {
        if (x != target.x) sweep({x, target.y});
    }
}

void BoardBoosters::ListCapCells() {
    if (!m_toolTarget) return;
    for (Cell cell : kCellsByColumn) {
        const Ref<ItemManager> piece = owner().ItemPool[cell];
        if (piece && piece->m_Color == m_toolTarget->m_Color) m_toolDestryItem.push_back(cell);
    }
}

void BoardBoosters::stopEchangeHand(bool isQuit) {
    // LaunchTool sets the flag, the first hand to arrive clears it and returns, and the second
    // finds it false and finishes the exchange. Quitting skips the wait for either hand.
    if (!isQuit && std::exchange(isFirstHand, false)) return;
    if (m_FirtFingerAnim) m_FirtFingerAnim->StopExchangeHand();
    // Both lists must be emptied together: a leftover piece would be refused by Accepts and would
    // upset the count of picks.
    m_ExchangePoses.clear();
    m_ExchangeItems.clear();
    isFirstHand = true;

    M_GamePlay& board = owner();
    board.hints.isReadyToHint = false;
    board.isResetChecked = false;
    // Put back, the booster leaves the board to play on; otherwise, even without a match, the exchange may have
    // taken the board's last move.
    if (!isQuit) board.ChangeState(M_GameState::checkAndChange);
}

}  // namespace quintaro
