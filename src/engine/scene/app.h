#pragma once

#include <filesystem>
#include <string>

#include "engine/base/signal.h"

/// The running application as the game sees it.
namespace quintaro::App {

std::string Version();
/// Where the save and downloaded files live.
const std::filesystem::path& DataFolder();
/// The user's language, such as "en", "ru" or "zh_TW".
const std::string& Locale();

/// Ends the game after this frame, through `OnQuit` and the destroy hooks.
void Quit();

Signal<>& OnQuit();
/// Raised in every frame right after the input: the moment to hand over what the outside world has answered.
Signal<>& OnReplies();
/// Raised at the end of every frame, just before the frame's saved keys reach the disk: the moment to write out a
/// record that the frame's edits have made due, once however many edits there were.
Signal<>& OnCommit();
/// True when the window is minimised, false when it comes back.
Signal<bool>& OnPause();
/// True when the window gains the focus, false when it loses it.
Signal<bool>& OnFocus();

bool RegisterStartup(const char* name, void (*hook)());

/// In a source file: calls `hook` at the start of every run, before the first scene, in the order of the hooks' names.
/// The place to connect to the signals of lower rooms, with `LastingOwner()`.
#define REGISTER_STARTUP(hook) \
    [[maybe_unused]] static const bool kStartup##hook = ::quintaro::App::RegisterStartup(#hook, hook)

}  // namespace quintaro::App
