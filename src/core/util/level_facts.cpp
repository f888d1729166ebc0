/*
 * Answers whether a level is hard and remembers the answer for the run, so a level's text is
 * parsed at most once.
 */
#include "core/util/level_facts.h"

#include <map>

#include "core/levels/level_text.h"
#include "engine/base/per_run.h"

namespace quintaro::Common_Expand {

bool isHardLevel(int level) {
    struct HardTags : std::map<int, bool> {};
    // The entry starts as false, so a level with no text, or with text that doesn't parse, is
    // remembered as not hard.
    const auto [tag, isNew] = PerRun<HardTags>().try_emplace(level, false);
    if (!isNew) return tag->second;
    if (const std::optional<std::string> text = BuiltInLevelText(level)) {
        const std::optional<LevelFile> file = ParseLevel(*text).level;
        tag->second = file && file->isMod_Hard;
    }
    return tag->second;
}

}  // namespace quintaro::Common_Expand
