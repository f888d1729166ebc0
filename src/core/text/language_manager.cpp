/*
 * Fetches texts from the current language's map. For a tutorial, one helper settles which row to
 * use, so `HasGuideText` and `GetGuideText` agree on whether there is a text.
 */
#include "core/text/language_manager.h"

#include <optional>

#include "core/text/language_util.h"
#include "engine/base/log.h"

namespace quintaro::LanguageManager {

std::string GetGameText(LanguageText id) {
    return LanguageUtil::instance().GetGameText(id);
}

namespace {

/// The row of a step's own text, else the level's only text.
std::optional<std::string> GuideTextRow(int level, int index) {
    const LanguageUtil& texts = LanguageUtil::instance();
    // Level 6, step 1 tries "Guide_Level_6_1", then "Guide_Level_6".
    for (std::string key : {fmt::format("Guide_Level_{}_{}", level, index), fmt::format("Guide_Level_{}", level)}) {
        if (texts.HasText(key)) return key;
    }
    return std::nullopt;
}

}  // namespace

// Lets a caller ask first, without the error that `GetGuideText` logs.
bool HasGuideText(int level, int index) {
    return GuideTextRow(level, index).has_value();
}

std::string GetGuideText(int level, int index) {
    if (const std::optional<std::string> row = GuideTextRow(level, index))
        return LanguageUtil::instance().GetGameText(*row);
    Log::Error("Level {} has no tutorial text for step {}", level, index);
    return {};
}

}  // namespace quintaro::LanguageManager
