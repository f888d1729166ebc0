#pragma once

#include "core/util/named_enum.h"

namespace quintaro {

NAMED_ENUM(LanguageType, English, SimpleChinese, ComplexChinese, German, French, Spanish, Russian, Italian, Japanese)

inline constexpr int kLanguageCount = 9;

}  // namespace quintaro
