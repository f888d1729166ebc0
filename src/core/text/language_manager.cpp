#include "core/text/language_manager.h"

#include "core/text/language_util.h"
#include "engine/base/log.h"

namespace quintaro::LanguageManager {

std::string GetGameText(LanguageText id) {
    return LanguageUtil::instance().GetGameText(id);
}

std::string GetGuideText(int level, int index) {
    const LanguageUtil& texts = LanguageUtil::instance();
    for (const std::string& key :
         {fmt::format("Guide_Level_{}_{}", level, index), fmt::format("Guide_Level_{}", level)}) {
        if (texts.HasText(key)) return texts.GetGameText(key);
    }
    Log::Error("Level {} has no tutorial text for step {}", level, index);
    return {};
}

}  // namespace quintaro::LanguageManager
