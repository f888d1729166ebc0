/*
 * Finds the text of a level and has it parsed for play. LoadCurrentLevel takes the level number
 * and event folder from the running game, LevelText looks for a downloaded text before the
 * built-in one, and ParseLevel turns the result into a LevelFile. Problems go to the log, with the
 * level's number.
 */
#include "core/levels/level_text.h"

#include "core/events/activity_config.h"
#include "core/save/progress.h"
#include "core/save/solo_event.h"
#include "engine/engine.h"

namespace quintaro {
namespace {

std::string CurrentFolder() {
    if (!M_GameData::GetIsInActivity()) return "";
    const ActivityInfo* event = Activity_Config::Inst().CurrentSoloActivity();
    return event ? event->mapFloderName + "/" : "";
}

}  // namespace

std::optional<std::string> BuiltInLevelText(int level, const std::string& folder) {
    return Resources::TryRead(fmt::format("LevelRes/Maps/{}{}.txt", folder, level));
}

std::optional<std::string> LevelText(int level, const std::string& folder) {
    level %= M_GameData::kLevelsPerEvent;
    if (const auto& downloaded = PerRun<LevelTextSources>().downloaded) {
        // An event keeps its folder, so that its levels do not take the place of the world's of the same number.
        std::string text = downloaded(fmt::format("{}{}.txt", folder, level));
        // Just the exact text "0" leads on to the built-in file. An empty download would be
        // returned as it is and then fail in the parser.
        if (text != "0") return text;
    }
    return BuiltInLevelText(level, folder);
}

std::optional<LevelFile> LoadCurrentLevel() {
    const int level = M_GameData::getMapLevel();
    const auto text = LevelText(level, CurrentFolder());
    if (!text) {
        Log::Error("level {} has no file", level);
        return std::nullopt;
    }
    ParsedLevel parsed = ParseLevel(*text);
    // Logged before the result is tested, so a rejected level still shows the warnings that came
    // before its error.
    for (const std::string& warning : parsed.warnings) Log::Warning("level {}, {}", level, warning);
    if (!parsed.level) Log::Error("level {}, line {}: {}", level, parsed.error.line, parsed.error.message);
    return std::move(parsed.level);
}

}  // namespace quintaro
