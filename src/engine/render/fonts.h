#pragma once

namespace quintaro {

/// The face that is tried first; characters that it lacks come from the others.
enum class Font { Latin, Cyrillic, Chinese };

namespace Fonts {

/// Applies to every text at once.
void SetLanguageFont(Font font);
Font LanguageFont();

/// Whether any of the faces has the character.
bool HasGlyph(char32_t character);

}  // namespace Fonts

}  // namespace quintaro
