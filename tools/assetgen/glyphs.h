// Flat one-colour pictograms for buttons and tabs, drawn in a 100x100 box at the current transform.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace korvallo {

// Every pictogram name the pack draws.
const std::vector<std::string>& GlyphNames();
// Draws pictogram `name` in `colour`; unknown names draw nothing and return false.
bool DrawGlyph(cairo_t* cr, const std::string& name, Rgba colour);

}  // namespace korvallo
