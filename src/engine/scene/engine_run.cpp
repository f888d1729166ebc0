/*
 * Sets up one run, drives it frame by frame and shuts it down. The run's options, its quit flag
 * and its signals sit together in one per-run `AppState`, which the constructor fills and the
 * `App` functions read or hand out. Start-up hooks are kept apart in a static table, so they serve
 * more than one run. A quit request only sets a flag there, which the caller of `Step` has to
 * poll.
 */
#include "engine/scene/engine_run.h"

#include <map>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "engine/io/resources.h"
#include "engine/motion/tween.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace quintaro {
namespace {

namespace fs = std::filesystem;

struct AppState {
    RunOptions options;
    bool quitAsked = false;
    Signal<> onQuit;
    Signal<> onReplies;
    Signal<> onCommit;
    Signal<bool> onPause;
    Signal<bool> onFocus;
};

std::multimap<std::string_view, void (*)()>& StartupHooks() {
    static std::multimap<std::string_view, void (*)()> hooks;
    return hooks;
}

}  // namespace

EngineRun::EngineRun(RunOptions options) {
    // Comes before any set-up, so that it cannot end what the lines below prepare.
    detail::EndRun();
    // Named from the folder that the game started in, whatever the save's files are opened by later.
    if (!options.dataFolder.empty()) options.dataFolder = fs::absolute(options.dataFolder);
    for (const fs::path& folder : options.assetFolders) Resources::PreferFolder(folder);
    if (options.savesToDisk) Prefs().Open(options.dataFolder);
    if (options.wallClock) Time::SetWallClock(options.wallClock);
    Random::Seed(options.seed);
    Screen::SetWindowPixels(Vec2(options.windowWidth, options.windowHeight));
    // Has to stay last: the move empties `options`, which the lines above still read.
    PerRun<AppState>().options = std::move(options);
}

EngineRun::~EngineRun() {
    if (!abandoned_) {
        // Quit handlers run while the scenes still exist, and the flush follows both, so that keys
        // written during shutdown are included.
        App::OnQuit()();
        Scenes::Unload(true);
        Prefs().Flush();
    }
    detail::EndRun();
}

void EngineRun::StartServices() {
    // The flag is set before the first hook runs, so a call from inside a hook returns at once.
    if (std::exchange(servicesStarted_, true)) return;
    // The map yields hooks sorted by name, and those of equal name in order of registration.
    for (const auto& [name, hook] : StartupHooks()) Guarded(hook);
}

void EngineRun::Step() {
    World& world = World::Get();
    Time::Advance();
    detail::FollowViewSize();
    Input::Dispatch();
    HttpCall::PollAll();
    App::OnReplies()();
    // Comes before the per-frame calls, so a component made further down waits for a later `Step`
    // to be started.
    world.StartNewComponents();
    world.RunStep(FrameStep::Fixed);
    world.RunStep(FrameStep::Update);
    detail::ResumeRoutines();
    detail::AdvanceTweens();
    world.RunStep(FrameStep::Animate);
    world.RunStep(FrameStep::Late);
    detail::ResumeEndOfFrameRoutines();
    // Late updates and end-of-frame routines are over by now, so they could still use objects
    // destroyed earlier in the frame.
    world.DestroyDoomed();
    Guarded(Scenes::SwitchIfDue);
    App::OnCommit()();
    Prefs().Commit();
}

bool EngineRun::quitAsked() const {
    return PerRun<AppState>().quitAsked;
}

std::string App::Version() {
    return QUINTARO_VERSION;
}

const fs::path& App::DataFolder() {
    return PerRun<AppState>().options.dataFolder;
}

const std::string& App::Locale() {
    return PerRun<AppState>().options.locale;
}

void App::Quit() {
    PerRun<AppState>().quitAsked = true;
}

Signal<>& App::OnQuit() {
    return PerRun<AppState>().onQuit;
}

Signal<>& App::OnReplies() {
    return PerRun<AppState>().onReplies;
}

Signal<>& App::OnCommit() {
    return PerRun<AppState>().onCommit;
}

Signal<bool>& App::OnPause() {
    return PerRun<AppState>().onPause;
}

Signal<bool>& App::OnFocus() {
    return PerRun<AppState>().onFocus;
}

bool App::RegisterStartup(const char* name, void (*hook)()) {
    // The key is a view, so the characters of `name` must live as long as the table.
    StartupHooks().emplace(name, hook);
    return true;
}

}  // namespace quintaro
