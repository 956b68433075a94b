// The date line under the wheels and the aspect grids.
#include "chartdraw/date_caption.h"

#include <string>

#include "textcore/number_format.h"
#include "wingraph/palette.h"

namespace chartdraw {

constexpr int kCaptionX = 20;  // the caption's left edge

// Left/bottom justification is set here because DrawBodyGlyph leaves centre/bottom justification
// for the texts that follow it. Without this, the caption would be centred on x = 20 instead of
// starting there.
void DrawDateCaption(wingraph::Device& dev, const astrocore::ChartInput& input, int y,
                     std::string_view label) {
  const std::string caption = std::string(label) + textcore::FormatReal(input.day, 2, 0) + "-" +
                              textcore::FormatReal(input.month, 2, 0) + "-" +
                              textcore::FormatReal(input.year, 4, 0) +
                              " ora: " + textcore::FormatReal(input.localTime, 4, 2);
  wingraph::SetColor(dev, wingraph::kYellow);
  wingraph::SetTextJustify(dev, wingraph::kJustifyLeft, wingraph::kJustifyBottom);
  wingraph::OutTextXY(dev, kCaptionX, y, caption);
}

}  // namespace chartdraw
