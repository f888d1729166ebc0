#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace quintaro {

/// SDL's software renderer, which draws where there is no OpenGL and in the sanitized tests, finds the texel of each
/// pixel of a textured triangle in 32-bit integers, one of them a corner's texel times the triangle's area (in its own
/// units, four to a square pixel). For a triangle much larger than the screen, or large and far into its page, that
/// product overflows, and the pixels are read from elsewhere in the page, or from outside it.
///
/// Cuts each quad whose triangles would overflow into pieces that do not. The cuts fall on whole texels, so that each
/// texel shows where it belongs, give or take a pixel where pieces meet. Other quads are left as they are. The
/// vertices are in window pixels, four to a quad, drawn as the triangles 0-1-2 and 0-2-3; `texels` is the size of the
/// texture.
void CutForSoftwareRenderer(std::vector<DrawList::Vertex>& vertices, glm::ivec2 texels);

}  // namespace quintaro
