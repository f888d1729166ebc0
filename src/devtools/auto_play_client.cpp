/*
 * Plays levels by posting the board to a server and trying the numbers in its reply until the
 * board takes one. `Init` starts a routine on the board that watches `needSend` frame by frame;
 * `GetAIOperate` merely raises that flag, and the routine lowers it once its request has ended.
 * `EndLevel` stops the routine and starts another under `LastingOwner`, which reports the result
 * and loads a level. With an empty server address neither routine is started.
 */
#include "devtools/auto_play_client.h"

#include <nlohmann/json.hpp>

#include "board/engine/game_play.h"
#include "board/engine/piece_swap.h"
#include "core/save/progress.h"
#include "core/tuning/config.h"
#include "core/tuning/vals.h"
#include "devtools/board_snapshot.h"
#include "devtools/move_numbers.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "platform/codecs/strict_json.h"
#include "platform/native/sdk_agent.h"
#include "platform/settings.h"

namespace quintaro {
namespace {

constexpr int kSession = 1;
constexpr const char* kModel = "resnet_train_1000";
/// A level that is lost this often in a row is passed over.
constexpr int kMostLosses = 20;
constexpr size_t kMaxReplyBytes = 64 << 10;
constexpr double kTimeOutSeconds = 30;
/// Keeps a server that is down from being asked in every frame.
constexpr float kRetrySeconds = 1;

const std::string& ServerUrl() {
    return PlatformConfig::instance().levelOperationUrl;
}

/// Posts `body` and fills `reply`, which stays empty when the request fails.
Routine Post(std::string path, std::string body, std::optional<std::string>* reply) {
    HttpRequest request{.url = ServerUrl() + path, .post = true, .body = body, .maxReplyBytes = kMaxReplyBytes};
    request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    const HttpCall call(std::move(request));
    const double deadline = Time::Real() + kTimeOutSeconds;
    while (!call.done() && Time::Real() < deadline) co_await NextFrame();

    // A call still unfinished here ran into the deadline. It counts as failed although it has no
    // error text of its own, hence the separate wording below.
    if (call.done() && call.error().empty()) {
        *reply = call.body();
    } else {
        Log::Error("The level-operation server failed: {}", call.done() ? call.error() : "no answer in time");
    }
}

// `target` and `state` are themselves JSON texts, so they travel as quoted strings that the
// receiver has to parse again.
std::string StateMessage() {
    return Json{{"session", kSession},
                {"target", GetCollectionString()},
                {"model", kModel},
                {"state", AIOperateWithServer::GetCurrentState()}}
        .dump();
}

std::string ResultMessage(int level, bool isWin) {
    return Json{{"session", kSession}, {"result", isWin ? 1 : 0}, {"level", level}}.dump();
}

// Keeps the order of the reply. If the third entry throws, the first two are still returned; a
// reply that cannot be parsed gives an empty list.
std::vector<int> OperationsOf(const std::string& reply) {
    std::vector<int> operations;
    try {
        const nlohmann::json answer = ParseOutsideJson(reply);
        for (const nlohmann::json& operation : answer.at("operation")) operations.push_back(StrictInt(operation));
    } catch (const std::exception& error) {
        Log::Error("The level-operation server's answer cannot be read: {}", Excerpt(error.what()));
    }
    return operations;
}

// Asked after the reply has come, because the state of the board may have changed while the
// request ran.
bool BoardAwaitsMove() {
    return M_GamePlay::Instance && M_GamePlay::Instance->m_gameState() == M_GameState::playing;
}

void ReportToAnalytics(int level, bool isWin) {
    LF_SDKAgent::Instance().FirebaseEvent("level_ai", {"level_name", "level_result"}, {level, isWin ? 1 : 0});
}

}  // namespace

AIOperateWithServer& AIOperateWithServer::Instance() {
    return PerRun<AIOperateWithServer>();
}

void AIOperateWithServer::Init() {
    if (ServerUrl().empty()) return Log::Warning("Auto-play is on, but no level-operation server is set");
    asking_.Stop();
    // A flag left over from the former level would send a request before this board wants a move.
    needSend = false;
    // It belongs to the board, so that an answer never reaches another level.
    asking_ = M_GamePlay::Instance->StartRoutine(GetOperateFromServer());
}

Routine AIOperateWithServer::GetOperateFromServer() {
    for (;;) {
        while (!needSend) co_await NextFrame();
        std::optional<std::string> reply;
        const std::string message = StateMessage();
        co_await Post("/game/play", message, &reply);
        // Lowered after the wait, so a move wanted while the request was under way does not cause
        // a second one.
        needSend = false;
        if (!reply) {
            co_await RealSeconds(kRetrySeconds);
        } else if (BoardAwaitsMove() && std::ranges::none_of(OperationsOf(*reply), GetOperatePos)) {
            // `none_of` stops at the first move that is accepted, so one reply makes at most one
            // move. It is also true for an empty list, which therefore ends up here too.
            Log::Info("The board refused every move that the server proposed");
        }
    }
}

std::string AIOperateWithServer::GetCurrentState() {
    // The snapshot can be dereferenced unchecked, as it is missing only when an undone swap is
    // passed.
    return Json(*SnapshotBoard()).dump();
}

bool AIOperateWithServer::GetOperatePos(int operateIndex) {
    // Server number 0 is swap 1, and -2 is swap 1 made from the other side. The sum is a `long
    // long`, so the largest `int` cannot overflow before the range check.
    const auto swap = SwapOfNumber(operateIndex + 1LL);
    if (!swap) {
        Log::Debug("Operation {} is no swap", operateIndex);
        return false;
    }
    M_GamePlay& board = *M_GamePlay::Instance;
    board.isUseStep = board.swap.SwapItemByIndex(swap->first, swap->second);
    return board.isUseStep;
}

void AIOperateWithServer::EndLevel(bool isWin) {
    asking_.Stop();
    needSend = false;
    // The level is read now, so the report names the level that has just ended.
    if (!ServerUrl().empty()) StartRoutineFor(LastingOwner(), ReportResult(M_GameData::getMapLevel(), isWin));
}

Routine AIOperateWithServer::ReportResult(int level, bool isWin) {
    ReportToAnalytics(level, isWin);
    std::optional<std::string> reply;
    const std::string message = ResultMessage(level, isWin);
    co_await Post("/game/result", message, &reply);
    if (!reply) co_return;

    // The count goes up on a loss only, as a win skips the right-hand side. Losses 1 to 19 load
    // the same level again; the 20th moves on and restarts the count.
    const bool moveOn = isWin || ++aiFailLvlCount == kMostLosses;
    if (moveOn) aiFailLvlCount = 0;
    const int next = moveOn ? level + 1 : level;
    if (next <= Vals::Inst()._totalLevelCount) LoadLevel(next);
}

void AIOperateWithServer::LoadLevel(int level) {
    M_GameData::setMapLevel(level);
    Scenes::Load(Config::Scenes_LevelReplay);
}

}  // namespace quintaro
