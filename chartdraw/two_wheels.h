// The screen of two charts at once: the first chart's glyph wheel drawn smaller, the second
// chart's bodies on a ring around it (transits or a partner's chart around a natal chart).
#pragma once

#include "astrocore/chart.h"
#include "chartdraw/wheel.h"
#include "chartdraw/wheel_geometry.h"
#include "wingraph/palette.h"
#include "wingraph/wingraph.h"

namespace chartdraw {

// Where the two wheels lie. The outer circle is the one glyph wheel's of the window; the inner
// wheel is that less ringWidth, its rings drawn closer so that its planets stay clear of its
// house numbers; the second chart's bodies stand on two lanes of the ring (odd bodies on the
// outer lane, even ones on the inner), so that neighbours do not cover each other, and a tick
// on the inner wheel's edge marks each one's exact longitude.
struct TwoWheelLayout {
  int ringWidth = 38;
  int outerLane = 10;  // odd bodies' symbols this far inside the outer circle
  int innerLane = 26;  // even bodies' symbols this far inside the outer circle
  int tickLength = 5;  // outwards from the inner wheel's edge
  // A chart point's two letters centred on their place, as the symbols nearly are, so that
  // neither lane reaches over a circle.
  int pointTextDrop = 8;
  WheelLayout innerWheel{
      .signBand = 34, .signGlyphInset = 17, .planetRingStep = 8, .pointRingInset = 126};
  int ringColour = wingraph::kLightGreen;  // the second chart's bodies, as its body table
  // The line naming the first chart ("Natal: DD-MM-YYYY ora: TT.TT") this far above the date
  // caption, which dates the second chart.
  int firstCaptionRise = 20;
};

inline constexpr TwoWheelLayout kTwoWheelLayout{};

// The inner wheel's centre and radius in a window whose whole wheel is `whole`.
WheelGeometry InnerWheelGeometry(const WheelGeometry& whole);

// The first chart's wheel in `style` inside, the ring of the second chart's bodies around it,
// the second chart's body table, its date caption and variant lines, and above the caption
// a line dating the first chart.
void DrawTwoWheels(wingraph::Device& dev, const astrocore::ChartRecord& first,
                   const astrocore::ChartRecord& second, const WheelStyle& style);

}  // namespace chartdraw
