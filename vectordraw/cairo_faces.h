// The cairo faces of the font files the vector copies write with.
#pragma once

#include <cairo.h>

#include <string>

namespace vectordraw {

// The face at `index` in a font file, opened on first use and kept for the whole run (cairo
// needs it as long as any surface that drew with it); null when it cannot be opened.
cairo_font_face_t* CairoFace(const std::string& file, int index);

}  // namespace vectordraw
