// Drawing the biorhythm chart: the frame, the day columns with their date labels, the
// heading, the legend, the verdicts and the five curves.
#include "biorhythm/chart_screen.h"

#include <algorithm>

#include "biorhythm/cycles.h"
#include "calendar/day_names.h"
#include "wingraph/palette.h"

namespace biorhythm {

namespace {

// The months in capitals, as the heading and the date labels show them.
constexpr std::array<std::string_view, 12> kMonthName = {
    "IANUARIE", "FEBRUARIE", "MARTIE",     "APRILIE",   "MAI",       "IUNIE",
    "IULIE",    "AUGUST",    "SEPTEMBRIE", "OCTOMBRIE", "NOIEMBRIE", "DECEMBRIE"};

// Where the screen's parts stand. The offsets are taken from maxY, so the chart hangs from
// the bottom of the window; the verdicts and the legend stand at its top.
struct ChartScreenLayout {
  int left = 40;              // the chart's left edge
  int right = 600;            // the chart's right edge
  int lowerOffset = 100;      // the chart's lower edge, this far above maxY
  int upperOffset = 400;      // the chart's upper edge, this far above maxY
  int labelBaseOffset = 50;   // the line under the date labels, this far above maxY
  int dayNameOffset = 85;     // a column's date labels, bottom edges this far above maxY: day name
  int dayOffset = 75;         // day of the month
  int monthOffset = 65;       // month
  int yearOffset = 55;        // year
  int headingOffset = 20;     // the heading's bottom edge, this far above maxY
  int legendBarTop = 65;      // the legend's colour bars, from this y
  int legendBarBottom = 75;   // to this y
  int legendTextY = 80;       // the bottom edge of the legend's texts
  int verdictRowHeight = 10;  // each verdict stands this much lower than the one before
  int verdictBarLeft = 25;    // a verdict's colour bar, from this x
  int verdictBarRight = 35;   // to this x
  int verdictBarHeight = 7;   // and this many pixels down from its row's top
  int verdictTextX = 40;      // the left edge of a verdict's sentence
  int verdictTextY = 15;      // the bottom edge of the first sentence
};

constexpr ChartScreenLayout kLayout{};
constexpr int kColumnWidth = (kLayout.right - kLayout.left) / kLabelColumns;
// The zero line of the curves, halfway up the chart.
constexpr int kZeroOffset = kLayout.lowerOffset + (kLayout.upperOffset - kLayout.lowerOffset) / 2;

constexpr std::array<int, kSeriesCount> kSeriesColor = {wingraph::kLightRed, wingraph::kLightBlue,
                                                        wingraph::kLightGreen, wingraph::kLightCyan,
                                                        wingraph::kWhite};

struct LegendEntry {
  int x1;  // the colour bar from x1
  int x2;  // to x2
  int xt;  // the text's left edge
};
constexpr std::array<LegendEntry, kSeriesCount> kLegend = {
    {{40, 50, 73}, {105, 115, 154}, {200, 210, 255}, {305, 315, 361}, {413, 423, 445}}};

int GridX(int i) {
  return kLayout.left + kColumnWidth * i;
}

// Every text of the screen is in the fixed-pitch font at double size.
void SetScreenTextStyle(wingraph::Device& dev) {
  wingraph::SetTextStyle(dev, wingraph::kFontCourierNew, wingraph::kTextHorizontal,
                         wingraph::kTextSizeDouble);
}

std::string_view FirstThree(std::string_view text) {
  return text.substr(0, 3);
}

void DrawFrame(wingraph::Device& dev, int maxY) {
  const ChartScreenLayout& L = kLayout;
  wingraph::Rectangle(dev, L.left, maxY - L.lowerOffset, L.right, maxY - L.upperOffset);
  wingraph::Line(dev, L.left, maxY - kZeroOffset, L.right, maxY - kZeroOffset);
  wingraph::Line(dev, L.left, maxY - L.labelBaseOffset, L.right, maxY - L.labelBaseOffset);
}

void DrawDayColumns(wingraph::Device& dev, int maxY,
                    const std::array<LabelColumn, kLabelColumns>& columns) {
  const ChartScreenLayout& L = kLayout;
  for (int i = 0; i <= kLabelColumns; ++i) {
    wingraph::SetColor(dev, wingraph::kGrey);
    wingraph::Line(dev, GridX(i), maxY - L.labelBaseOffset, GridX(i), maxY - L.upperOffset);
    if (i == kLabelColumns) break;
    const LabelColumn& column = columns[static_cast<std::size_t>(i)];
    const int x = GridX(i) + kColumnWidth / 2;
    wingraph::SetColor(dev, column.sunday ? wingraph::kLightRed : wingraph::kWhite);
    wingraph::OutTextXY(dev, x, maxY - L.dayNameOffset, column.dayName);
    wingraph::OutTextXY(dev, x, maxY - L.dayOffset, std::to_string(column.day));
    wingraph::OutTextXY(dev, x, maxY - L.monthOffset, column.monthName);
    wingraph::OutTextXY(dev, x, maxY - L.yearOffset, std::to_string(column.yearLabel));
  }
}

void DrawLegend(wingraph::Device& dev) {
  for (int c = 0; c < kSeriesCount; ++c) {
    const LegendEntry& entry = kLegend[static_cast<std::size_t>(c)];
    wingraph::SetFillStyle(dev, wingraph::kFillSolid, kSeriesColor[static_cast<std::size_t>(c)]);
    wingraph::Bar(dev, entry.x1, kLayout.legendBarTop, entry.x2, kLayout.legendBarBottom);
    wingraph::SetColor(dev, wingraph::kWhite);
    wingraph::OutTextXY(dev, entry.xt, kLayout.legendTextY,
                        kSeriesLabel[static_cast<std::size_t>(c)]);
  }
}

void DrawVerdicts(wingraph::Device& dev, const SampleTable& samples) {
  const ChartScreenLayout& L = kLayout;
  wingraph::SetTextJustify(dev, wingraph::kJustifyLeft, wingraph::kJustifyBottom);
  for (int c = 0; c < kSeriesCount; ++c) {
    const auto series = static_cast<std::size_t>(c);
    wingraph::SetFillStyle(dev, wingraph::kFillSolid, kSeriesColor[series]);
    wingraph::Bar(dev, L.verdictBarLeft, L.verdictRowHeight * c, L.verdictBarRight,
                  L.verdictRowHeight * c + L.verdictBarHeight);
    wingraph::SetColor(dev, wingraph::kWhite);
    wingraph::OutTextXY(dev, L.verdictTextX, L.verdictTextY + L.verdictRowHeight * c,
                        VerdictSentence(c, VerdictState(samples[series])));
  }
}

// One grid step at a time for all five series, so later series cover earlier ones.
void DrawCurves(wingraph::Device& dev, int maxY, const SampleTable& samples) {
  const int zeroY = maxY - kZeroOffset;
  for (int i = 1; i < kSampleCount; ++i) {
    for (int c = 0; c < kSeriesCount; ++c) {
      const auto series = static_cast<std::size_t>(c);
      const SeriesSamples& s = samples[series];
      wingraph::SetColor(dev, kSeriesColor[series]);
      wingraph::Line(dev, GridX(i - 1), zeroY - s[static_cast<std::size_t>(i - 1)], GridX(i),
                     zeroY - s[static_cast<std::size_t>(i)]);
    }
  }
}

}  // namespace

std::string_view DayName(std::int64_t index) {
  const std::int64_t i = (index % 7 + 7) % 7;
  return calendar::kDayNames[static_cast<std::size_t>(i)];
}

std::string_view MonthName(int month) {
  return kMonthName[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

std::string HeadingText(std::string_view name, const Date& birth, const Date& current) {
  // Only the first 255 bytes of a name can show, so a huge name is never copied whole.
  std::string text(name.substr(0, kHeadingLimit));
  text += " - ";
  text += std::to_string(birth.day) + "/" + std::string(MonthName(birth.month)) + "/" +
          std::to_string(birth.year);
  text += ":";
  text += std::to_string(current.day) + "/" + std::string(MonthName(current.month)) + "/" +
          std::to_string(current.year);
  if (text.size() > kHeadingLimit) text.resize(kHeadingLimit);
  return text;
}

std::array<LabelColumn, kLabelColumns> LabelColumns(const Date& current, std::int64_t weekday,
                                                    const MonthTable& monthLength) {
  std::array<LabelColumn, kLabelColumns> columns{};
  LabelDate date{current.year, current.month, current.day};
  for (int i = 0; i < kLabelColumns; ++i) {
    LabelColumn& column = columns[static_cast<std::size_t>(i)];
    const std::int64_t dayIndex = weekday + i;
    column.sunday = dayIndex % 7 == 0;
    column.dayName = FirstThree(DayName(dayIndex));
    date = NextLabelDate(date, monthLength);
    column.day = date.day;
    column.monthName = FirstThree(MonthName(date.month));
    column.yearLabel = date.year - 1000 * (date.year / 1000);
  }
  return columns;
}

void DrawBiorhythm(wingraph::Device& dev, const MonthTable& monthLength, std::string_view name,
                   std::uint16_t birthYear, std::uint16_t birthMonth, std::uint16_t birthDay,
                   std::uint16_t currentYear, std::uint16_t currentMonth,
                   std::uint16_t currentDay) {
  const Date birth = ClampDate(Date{birthYear, birthMonth, birthDay});
  const Date current = ClampDate(Date{currentYear, currentMonth, currentDay});
  const int maxX = wingraph::GetMaxX(dev);
  const int maxY = wingraph::GetMaxY(dev);

  const SampleTable samples = CycleSamples(DaysLived(birth, current));
  const std::int64_t weekday = WeekdayNumber(current);

  wingraph::SetLineStyle(dev, wingraph::kLineSolid, wingraph::kLineNoPattern,
                         wingraph::kLineNormal);
  wingraph::SetColor(dev, wingraph::kGrey);
  SetScreenTextStyle(dev);
  DrawFrame(dev, maxY);

  wingraph::SetTextJustify(dev, wingraph::kJustifyCentre, wingraph::kJustifyBottom);
  SetScreenTextStyle(dev);
  wingraph::SetColor(dev, wingraph::kLightMagenta);
  wingraph::OutTextXY(dev, maxX / 2, maxY - kLayout.headingOffset,
                      HeadingText(name, birth, current));

  SetScreenTextStyle(dev);
  DrawDayColumns(dev, maxY, LabelColumns(current, weekday, monthLength));
  DrawLegend(dev);

  wingraph::SetLineStyle(dev, wingraph::kLineSolid, wingraph::kLineNoPattern, wingraph::kLineThick);
  DrawVerdicts(dev, samples);
  DrawCurves(dev, maxY, samples);
}

}  // namespace biorhythm
