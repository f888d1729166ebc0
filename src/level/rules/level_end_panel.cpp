/*
 * Binds the panel's text and its two actions by name, and passes replays and level starts on to
 * the `LevelManager`.
 */
#include "level/rules/level_end_panel.h"
#include "core/save/saved_key.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {

REGISTER_COMPONENT(LevelEnd);

void LevelEnd::Bind(Binder& bind) {
    bind.Field("text", m_endText);
    bind.Action("restartLevel", &LevelEnd::restartLevel);
    bind.Action("startNextLevel", &LevelEnd::startNextLevel);
}

void LevelEnd::setText(std::string text) {
    m_endText->SetText(std::move(text));
}

void LevelEnd::restartLevel() {
    LevelManager::Instance->restartLevel();
}

void LevelEnd::startNextLevel() {
    constexpr int kLastLevelWithNext = 9;
    const int level = SavedInt{"MapLevel", 8}.Get();
    // A saved level of 9 still starts level 10; from 10 on the call does nothing.
    if (level <= kLastLevelWithNext) LevelManager::Instance->startLevel(level + 1);
}

}  // namespace quintaro
