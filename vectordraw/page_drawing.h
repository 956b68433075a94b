// A page of the graphics window drawn again as vectors through cairo, from the shapes the
// device kept: lines, arcs, bars and pixels in the palette's colours, and texts in the same
// TrueType face as the window, at the same places.
#pragma once

#include <cairo.h>

#include <vector>

#include "wingraph/drawn_shapes.h"

namespace vectordraw {

// Draws the shapes of a width x height page into `cr`, whose user space is the page's
// pixels (one unit a pixel, y down): first the black page, then every shape in order,
// clipped to the page.
void DrawPageShapes(cairo_t* cr, const std::vector<wingraph::DrawnShape>& shapes, int width,
                    int height);

}  // namespace vectordraw
