#pragma once

#include "engine/render/fonts.h"
#include "engine/render/picture_info.h"

namespace quintaro {

/// A character drawn at one size. The box is in fractions of the font size, from the pen's place on the baseline.
struct Glyph {
    /// Null for a blank.
    const TexturePage* page = nullptr;
    Rect box;
    /// In the page, from the box's bottom left to its top right.
    Rect area;
};

/// How far a character moves the pen, as a fraction of the font size.
float AdvanceOf(char32_t character);

/// The character grown by `outline` (a fraction of the font size), sharp at about `pixels` to the font size.
const Glyph& GlyphOf(char32_t character, float pixels, float outline);

/// Between frames: starts afresh when too many sizes have piled up.
void TrimGlyphs();

}  // namespace quintaro
