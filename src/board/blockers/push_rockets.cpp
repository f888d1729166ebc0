/*
 * Counts removed pieces for the rockets and launches the full ones at the end of the turn.
 * CountPiece and CountGroup lower the count of the rocket that Taker picks and queue it when it
 * reaches 0; RunEndOfTurn starts a routine that empties the queue, flies the rockets and then
 * hands the turn on. A record's occupyPos is filled from launch until clean-up, which is how
 * ColourAt knows the cells under a flight. Load must come before CreatePushRocket, which finds its
 * setting by cell.
 */
#include "board/blockers/push_rockets.h"

#include "board/blockers/counted_pieces.h"
#include "board/blockers/push_rocket_view.h"
#include "board/blockers/rocket_flight.h"
#include "board/effects/counter_flights.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/game_play.h"
#include "board/model/board_builder.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/levels/level_file.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

constexpr float kWindUpSeconds = 0.5f;
constexpr float kAfterFlightSeconds = 0.5f;
constexpr float kSmokeClearsSeconds = 0.5f;

/// Long enough for a piece from this row to reach its rocket, and for the rocket to react.
float CounterFlightWait(int row) {
    // Row 0 gives 0.2 + 1.55 = 1.75 s, and the wait falls towards 1.55 s as the row nears
    // kBoardSize. Without the cast, integer division would give 0 for every row from 0 up to
    // kBoardSize - 1.
    return (1 - static_cast<float>(row) / kBoardSize) * 0.2f + 1.55f;
}

/// Whether a special piece that a rocket has set off is still at work.
bool BlastIsRunning(const M_GamePlay& board) {
    return board.m_gameState() == M_GameState::waitToPush && board.explosionCount() > 0;
}

}  // namespace

void PushRockets::Load(const LevelFile& level) {
    for (const PushRocketCfg& setting : level.pushRockets) PushRocketInfoDic.push_back({setting, nullptr, {}});
}

void PushRockets::CreatePushRocket(M_ItemType kind, Cell cell) {
    const auto rocket =
        std::ranges::find_if(PushRocketInfoDic, [cell](auto& each) { return each.setting.cell == cell; });
    if (rocket == PushRocketInfoDic.end()) return;
    const Ref<ItemManager> piece = owner().builder.Place(rocketTemplate_, cell);
    piece->ItemType = kind;
    piece->m_Color = As<M_ItemColor>(kind);
    rocket->m_Manager = piece->Get<PushRocketManager>();
    // The kinds and the colours must run in the same order: the kind two after PushRocket_G gives
    // the colour two after Color_G.
    const M_ItemColor colour = Plus(M_ItemColor::Color_G, Num(kind) - Num(M_ItemType::PushRocket_G));
    rocket->m_Manager->SetRocket(rocket->setting.forward, colour, rocket->setting.needNum);
}

/// A later rocket of a colour gets nothing while an earlier one stands, even one whose count has run out.
PushRockets::PushRocketInfo* PushRockets::Taker(M_ItemColor colour) {
    for (PushRocketInfo& rocket : PushRocketInfoDic) {
        if (rocket.m_Manager && rocket.m_Manager->needColor() == colour) return &rocket;
    }
    return nullptr;
}

Ref<PushRocketManager> PushRockets::CountPiece(const ItemManager& piece, int row) {
    PushRocketInfo* rocket = Taker(piece.m_Color);
    if (!rocket || !CountsForCounter(piece)) return nullptr;
    const Ref<SquareManager> square = owner().CheckGetSquare(piece.cell);
    if (square && square->isLock) return nullptr;

    // Testing for exactly 0 queues a rocket once: a need of 1 goes to 0 and arms it, and the next
    // piece makes it -1 and queues nothing.
    if (--rocket->m_Manager->needNum == 0) {
        activePushRockets.push_back(rocket);
        rocket->m_Manager->Arm();
    }
    // Flights overlap, so the longest wait counts: 1.75 s and 1.6 s make 1.75 s, not 3.35 s.
    m_IsWaitForRocketFX = std::max(m_IsWaitForRocketFX, CounterFlightWait(row));
    return rocket->m_Manager;
}

void PushRockets::CountGroup(M_ItemColor colour, Cell centre, int size) {
    PushRocketInfo* rocket = Taker(colour);
    if (!rocket) return;
    for (int i = 0; i < size; ++i) {
        const bool armed = --rocket->m_Manager->needNum == 0;
        if (const Ref<ItemManager> standIn = StandInForCounter(colour, centre)) {
            owner().effects().counterFlights.CollectPushRocketItem(standIn, rocket->m_Manager, true);
        } else {
            rocket->m_Manager->SetNumText();
        }
        // A group stops at the piece that fills the rocket: with 3 needed, a group of 5 uses
        // three. The look is not armed here; a landing piece or WindUp does that.
        if (armed) return activePushRockets.push_back(rocket);
    }
}

std::optional<M_ItemColor> PushRockets::ColourAt(Cell cell) const {
    for (const PushRocketInfo& rocket : PushRocketInfoDic) {
        if (Contains(rocket.occupyPos, cell)) return rocket.m_Manager->needColor();
    }
    return std::nullopt;
}

bool PushRockets::WaitForCounterFlights() {
    if (m_IsWaitForRocketFX <= 0) return false;
    owner().waitTime += std::exchange(m_IsWaitForRocketFX, 0);
    return true;
}

bool PushRockets::RunEndOfTurn() {
    if (!launching_ && activePushRockets.empty()) return false;
    owner().ChangeState(M_GameState::waitToPush);
    // While the routine runs, further calls only hold the turn and return true; a second routine
    // would launch from the same queue.
    if (!launching_) launching_ = StartRoutine(PushRocketPushing());
    return true;
}

Routine PushRockets::PushRocketPushing() {
    M_GamePlay& board = owner();
    board.isCheckedPlaying = true;
    std::vector<PushRocketInfo*> launched;
    std::vector<RoutineHandle> flights;
    // The pieces that one rocket removes may arm another, which then goes in the same step.
    while (!activePushRockets.empty()) {
        PushRocketInfo& rocket = *launched.emplace_back(activePushRockets.front());
        // Taken off the queue before the first wait, since other rockets can be added to it while
        // this routine is suspended.
        activePushRockets.erase(activePushRockets.begin());
        rocket.m_Manager->WindUp();
        co_await Seconds(kWindUpSeconds);
        flights.push_back(Launch(rocket));
        co_await NextFrame();
    }
    for (RoutineHandle flight : flights) {
        if (flight) co_await flight;
    }
    co_await Seconds(kAfterFlightSeconds);

    for (PushRocketInfo* rocket : launched) {
        // No wait may come between this line and the next: ColourAt reads the manager of a rocket
        // whose path is not empty.
        std::exchange(rocket->m_Manager, nullptr)->Retire(kSmokeClearsSeconds);
        rocket->occupyPos.clear();
    }
    co_await Seconds(kSmokeClearsSeconds);
    while (BlastIsRunning(board)) co_await NextFrame();

    // Something that a rocket struck may have taken the turn over, and will then end it too.
    if (board.m_gameState() != M_GameState::waitToPush) co_return;
    board.ChangeState(M_GameState::waitToCreateNew);
}

RoutineHandle PushRockets::Launch(PushRocketInfo& rocket) {
    const Cell home = rocket.m_Manager->Get<ItemManager>()->cell;  // a conveyor may have moved it
    owner().SetItemPoolNull(home);
    owner().FloorPool[home]->setState_Upper(M_SquareState::Normal);
    owner().FloorPool[home]->setState_Top(M_SquareState::Normal);
    // Stored before the flight starts, so PushRocketAction knows the path from the first strike.
    // FlyRocket takes its own copy by value, so clearing this one does not disturb it.
    rocket.occupyPos = RocketPath(owner(), home, rocket.setting.forward);
    return StartRoutine(FlyRocket(rocket.m_Manager, rocket.occupyPos));
}

}  // namespace quintaro
