#pragma once

#include <string>

#include "core/text/language_text.h"
#include "core/text/language_type.h"

/// How screens fetch their words in the current language.
namespace quintaro::LanguageManager {

std::string GetGameText(LanguageText id);
/// The tutorial text of a level's step (from 1), else the level's only text, else empty.
std::string GetGuideText(int level, int index);
bool HasGuideText(int level, int index);

}  // namespace quintaro::LanguageManager
