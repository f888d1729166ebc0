/*
 * Turns the goals of the current level into icons with counts, looking up each icon by the name of
 * the goal's kind in settings that are shared for the run. Without a level the result stays empty.
 */
#include "core/effects/share_manager.h"

#include <algorithm>

#include "core/levels/level_text.h"
#include "core/util/settings_file.h"

namespace quintaro {
namespace {

struct GoalIcons {
    /// By the name of the goal's kind.
    OrderedMap<std::string, Picture> m_Needs;

    void Bind(Binder& bind) { bind.Field("m_Needs", m_Needs); }
};

}  // namespace

int TaskTargetData::spritesCount() const {
    return static_cast<int>(std::ranges::count_if(sprites, [](Picture icon) { return static_cast<bool>(icon); }));
}

Picture ShareManager::GetSprite(Collections kind) {
    const Picture* icon = SettingsOfRun<GoalIcons>("ShareManager").m_Needs.Find(std::string(EnumName(kind)));
    return icon ? *icon : Picture();
}

TaskTargetData ShareManager::GetTaskTarget() {
    TaskTargetData goals;
    const std::optional<LevelFile> level = LoadCurrentLevel();
    if (!level) return goals;

    // Counts the filled places apart from the slots, so goals without an icon leave no hole: if
    // only slots 0 and 2 have icons, they land in places 0 and 1.
    size_t shown = 0;
    for (int slot = 0; slot < kGoalSlots; ++slot) {
        const Picture icon = GetSprite(level->m_Collections[slot]);
        if (!icon) continue;
        goals.sprites[shown] = icon;
        goals.counts[shown++] = level->needCounts[slot];
    }
    return goals;
}

}  // namespace quintaro
