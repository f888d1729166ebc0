#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace quintaro::Scenes {
namespace {

struct State {
    std::string current;
    std::string next;
    bool held = false;
    bool read = false;
    bool unloading = false;
    int switches = 0;
    Signal<> onLoaded;
};

/// The scene's children become roots. They wake as one tree, so that each can find the others.
void Open(const Object& prototype) {
    World& world = World::Get();
    Object& scene = world.Copy(prototype, nullptr);
    const auto roots = scene.children();
    for (const Ref<Object> root : roots) world.Move(*root, nullptr);
    Destroy(scene);
    world.DestroyDoomed();
    world.Refresh(roots);
}

}  // namespace

void Load(std::string name) {
    State& state = PerRun<State>();
    state.next = std::move(name);
    state.held = state.read = false;
}

void LoadHeld(std::string name) {
    Load(std::move(name));
    PerRun<State>().held = true;
}

float HeldProgress() {
    return PerRun<State>().read ? kReadyProgress : 0;
}

void AllowActivation() {
    PerRun<State>().held = false;
}

const std::string& Current() {
    return PerRun<State>().current;
}

bool IsUnloading() {
    return PerRun<State>().unloading;
}

int Switches() {
    return PerRun<State>().switches;
}

Signal<>& OnLoaded() {
    return PerRun<State>().onLoaded;
}

void Unload(bool persistentToo) {
    PerRun<State>().unloading = true;
    World::Get().Clear(persistentToo);
    PerRun<State>().unloading = false;
}

void SwitchIfDue() {
    State& state = PerRun<State>();
    if (state.next.empty()) return;
    // A scene that cannot be read is asked for only once, and the old one stays.
    std::string name = std::exchange(state.next, {});
    const Ref<Object> prototype = Template("Scenes/" + name).Prototype();
    state.read = state.held;
    if (state.held) {
        state.next = std::move(name);
        return;
    }
    Log::Debug("opening the scene {}", name);
    Unload(false);
    state.current = std::move(name);
    ++state.switches;
    Open(*prototype);
    detail::FollowViewSize();
    state.onLoaded();
    // Before the frame is drawn, or the scene would flash up once without its curtain.
    World::Get().StartNewComponents();
}

}  // namespace quintaro::Scenes
