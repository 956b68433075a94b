// The pixel symbols of the signs and bodies, drawn by the chart wheels, the aspect grids
// and the icons.
#pragma once

#include <string_view>

#include "wingraph/wingraph.h"

namespace chartdraw {

// Sets the start pixel (x + dx, y - dy), then one pixel per direction digit 1..8
// (up, up-right, right, down-right, down, down-left, left, up-left). Uses PutPixel only.
void DrawStroke(wingraph::Device& dev, int x, int y, int dx, int dy, int colour,
                std::string_view digits);
// Sign 1..12 centred on (x, y); any other number draws nothing. Changes no drawing state.
void DrawSignGlyph(wingraph::Device& dev, int x, int y, int sign, int colour);
// Sets the colour, the fixed-pitch font at double size and centre/bottom justification, then
// draws a planet as strokes or writes the two-letter text of a chart point at
// (x, y + textDrop); any other number draws nothing.
void DrawBodyGlyph(wingraph::Device& dev, int x, int y, int body, int colour, int textDrop = 0);

}  // namespace chartdraw
