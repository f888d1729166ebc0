#pragma once

#include <string>

#include "engine/base/signal.h"

/// Switching between the scenes "Scenes/<name>". A switch happens at the end of a frame: everything that is not kept
/// across scenes is destroyed, then the new scene's objects wake in file order.
namespace quintaro::Scenes {

/// Switches at the end of this frame.
void Load(std::string name);

/// Reads the scene, but switches only after `AllowActivation`.
void LoadHeld(std::string name);
/// Of the held load: 0 until it has been read, then `kReadyProgress`.
float HeldProgress();
inline constexpr float kReadyProgress = 0.9f;
void AllowActivation();

const std::string& Current();
/// How many scenes have opened so far.
int Switches();
/// True while the destroy hooks of a scene switch, or of the quit, run. What they create goes with the old scene.
bool IsUnloading();

/// Raised when a new scene has woken, before any of it starts.
Signal<>& OnLoaded();

/// For whoever runs the frames.
void SwitchIfDue();
void Unload(bool persistentToo);

}  // namespace quintaro::Scenes
