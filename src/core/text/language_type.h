/*
 * Numbers the languages; the number is saved as the player's choice and indexes the language
 * names, so the order matters.
 */
#pragma once

namespace quintaro {

enum class LanguageType { English, SimpleChinese, ComplexChinese, German, French, Spanish, Russian, Italian, Japanese };

// Must equal the number of enumerators, as it bounds a saved choice.
inline constexpr int kLanguageCount = 9;

}  // namespace quintaro
