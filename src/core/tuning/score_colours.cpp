/*
 * Picks a score colour from the list in Vals by the piece colour's number, with Color_Bless
 * sharing the entry of Color_R.
 */
#include "core/tuning/score_colours.h"

#include "core/tuning/vals.h"
#include "core/util/lookups.h"

namespace quintaro {

Colour Common_Expand::getScoreColor(M_ItemColor colour) {
    const std::vector<Colour>& colours = Vals::Inst()._floatScoreColors;
    if (colour == M_ItemColor::Color_Bless) colour = M_ItemColor::Color_R;
    // Codes that are no piece colour take entry 0, and kWhite is the fallback for that entry.
    return getVal(colours, IsPieceColour(colour) ? Num(colour) : 0, getVal(colours, 0, kWhite));
}

}  // namespace quintaro
