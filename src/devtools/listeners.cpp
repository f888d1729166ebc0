// Plugs the collector and the auto-play client into the router.

#include "devtools/auto_play_client.h"
#include "devtools/play_data_collector.h"
#include "engine/scene/app.h"
#include "platform/ai_manager.h"

namespace quintaro {
namespace {

// The handlers below fetch the collector and the client at every signal, so none of them holds a
// reference of its own.
AIDataCollect& Collector() {
    return AIDataCollect::Instance();
}
AIOperateWithServer& Client() {
    return AIOperateWithServer::Instance();
}

void ConnectDeveloperTools() {
    const Owner owner = LastingOwner();
    AIManager& router = AIManager::Instance();
    router.levelStarted.Connect(owner, [] { Collector().InitLevelInfo(); });
    router.swapMade.Connect(owner, [](Cell moved, Cell target) { Collector().SaveOperacteData(moved, target); });
    router.boosterUsed.Connect(owner, [](M_Tool_Type tool, Cell cell) { Collector().SaveOperacteData(tool, cell); });
    router.recordingEnded.Connect(owner, [](bool isWin) { Collector().SendPlayerData(isWin); });
    // `Init` clears `needSend`, so a `moveWanted` that fires before this signal is forgotten.
    router.autoPlayStarted.Connect(owner, [] { Client().Init(); });
    router.moveWanted.Connect(owner, [] { Client().GetAIOperate(); });
    router.autoPlayEnded.Connect(owner, [](bool isWin) { Client().EndLevel(isWin); });
}
// The function sits in an unnamed namespace and nothing here calls it, so this registration is
// what makes it run.
REGISTER_STARTUP(ConnectDeveloperTools);

}  // namespace
}  // namespace quintaro
