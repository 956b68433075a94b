// Vector copies of screens: an SVG page and a PDF screen page, rasterised at the page's own
// size, look like the PNG of the same page (anti-aliasing aside); they are self-contained,
// the PDF's text can be read back, a failed write says so, and shapes far off the page cannot
// break a file.
#include "vectordraw/vector_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "astrocore/chart.h"
#include "chartdraw/wheel.h"
#include "support/example_1980.h"
#include "support/files.h"
#include "support/page_likeness.h"
#include "support/run_program.h"
#include "wingraph/wingraph.h"

namespace {

// The 640 by 480 page size; the SVG test looks for width="640px" and both rasterisers must give
// images of exactly this size.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Anti-aliased edges aside, nearly every lit pixel must have its match.
constexpr double kLikeness = 0.95;

// Each test gets a fresh temporary folder and a memory device on which the 1980 example chart is
// drawn as a glyph wheel. KeepDrawnShapes is called before the wheel is drawn, and that drawing is
// what the SVG and PDF writers are compared against.
class VectorFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = astrotest::TempFolder("vector-files");
    dev_ = wingraph::MakeMemoryDevice(kWidth, kHeight);
    wingraph::KeepDrawnShapes(dev_);
    chartdraw::DrawGlyphWheel(dev_, astrocore::ComputeChart(astrotest::kChartInput1980),
                              chartdraw::kGlyphWheelStyle);
  }

  // Every file a test writes goes into its own folder. PagePixels reuses the name page.png, so
  // each call overwrites the last one.
  std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }

  // The page's own pixels, as the window shows them.
  astrotest::RgbImage PagePixels() const {
    EXPECT_TRUE(wingraph::SavePagePng(dev_, 0, Path("page.png")));
    astrotest::IndexedImage page;
    EXPECT_TRUE(astrotest::ReadIndexedPng(Path("page.png"), page));
    return astrotest::RgbOf(page);
  }

  // Returns the shell's exit status, which the tests compare with 0. Paths are single-quoted in
  // the commands so that a folder name with spaces stays one argument.
  static int Run(const std::string& command) { return std::system(command.c_str()); }

  astrotest::TempFolder folder_;
  wingraph::Device dev_;
};

// The lit pixels are checked in both directions, so the SVG can neither miss parts of the PNG nor
// add ink of its own.
TEST_F(VectorFilesTest, AnSvgPageRasterisedLooksLikeItsPng) {
  ASSERT_TRUE(astrotest::HaveCommand("rsvg-convert")) << "install librsvg2-bin";
  std::FILE* file = std::fopen(Path("page.svg").c_str(), "wb");
  vectordraw::StreamSink sink{file};
  ASSERT_TRUE(vectordraw::WritePageSvg(dev_, 0, sink));
  // The file is closed before rsvg-convert runs, so everything the sink wrote is on disk when it
  // is read.
  std::fclose(file);
  ASSERT_EQ(Run("rsvg-convert -o '" + Path("svg.png") + "' '" + Path("page.svg") + "'"), 0);
  astrotest::RgbImage raster;
  ASSERT_TRUE(astrotest::ReadRgbPng(Path("svg.png"), raster));
  ASSERT_EQ(raster.width, kWidth);
  ASSERT_EQ(raster.height, kHeight);
  const astrotest::RgbImage pixels = PagePixels();
  EXPECT_GE(astrotest::LitPixelsFound(pixels, raster), kLikeness);
  EXPECT_GE(astrotest::LitPixelsFound(raster, pixels, true), kLikeness);
}

// An SVG with no stylesheet, script, CSS variable, remote link, <text> or font family draws its
// letters as shapes and needs nothing from outside the file.
TEST_F(VectorFilesTest, AnSvgPageIsSelfContained) {
  std::FILE* file = std::fopen(Path("page.svg").c_str(), "wb");
  vectordraw::StreamSink sink{file};
  ASSERT_TRUE(vectordraw::WritePageSvg(dev_, 0, sink));
  std::fclose(file);
  const std::string svg = astrotest::ReadFileText(Path("page.svg"));
  EXPECT_NE(svg.find("width=\"640px\""), std::string::npos);
  for (const char* foreign : {"<style", "<script", "var(", "@import", "href=\"http", "url(http",
                              "<text", "font-family"}) {
    EXPECT_EQ(svg.find(foreign), std::string::npos) << foreign;
  }
}

// A text page plus a screen page make the 2 pages that pdfinfo must count, and the title passed to
// BeginPdf must show up in its output.
TEST_F(VectorFilesTest, APdfHoldsTheTextAndTheScreenAsVectors) {
  ASSERT_TRUE(astrotest::HaveCommand("pdftoppm")) << "install poppler-utils";
  std::FILE* file = std::fopen(Path("chart.pdf").c_str(), "wb");
  vectordraw::PdfDocument pdf = vectordraw::BeginPdf(file, "Astrograma: 1.1.1980 12.00");
  vectordraw::AddTextPages(pdf, "ASTROGRAMA NASTERII\nSoarele  10° Capricorn  ă â î\n");
  vectordraw::AddScreenPage(pdf, dev_, 0);
  ASSERT_TRUE(vectordraw::EndPdf(pdf));
  std::fclose(file);

  ASSERT_EQ(Run("pdftotext -layout '" + Path("chart.pdf") + "' '" + Path("chart.txt") + "'"), 0);
  const std::string text = astrotest::ReadFileText(Path("chart.txt"));
  EXPECT_NE(text.find("ASTROGRAMA NASTERII"), std::string::npos) << text;
  EXPECT_NE(text.find("Capricorn"), std::string::npos) << text;
  EXPECT_NE(text.find("ă â î"), std::string::npos) << text;
  ASSERT_EQ(Run("pdfinfo '" + Path("chart.pdf") + "' > '" + Path("info.txt") + "'"), 0);
  const std::string info = astrotest::ReadFileText(Path("info.txt"));
  EXPECT_NE(info.find("Astrograma: 1.1.1980 12.00"), std::string::npos) << info;
  const std::size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  // The offset 6 skips the six characters of "Pages:", and atoi skips the spaces after them.
  EXPECT_EQ(std::atoi(info.c_str() + pages + 6), 2) << info;

  // The screen fills the landscape page less its margins, so at this resolution one pixel
  // of the raster is one pixel of the screen.
  const double a4Long = 841.8898;
  const double a4Short = 595.2756;
  const double margin = 36;
  const double scale = std::min((a4Long - 2 * margin) / kWidth, (a4Short - 2 * margin) / kHeight);
  const double dpi = 72 / scale;
  // -f 2 -l 2 renders only the screen page, and -singlefile writes it as screen.png without a
  // page-number suffix.
  ASSERT_EQ(Run("pdftoppm -png -r " + std::to_string(dpi) + " -f 2 -l 2 -singlefile '" +
                Path("chart.pdf") + "' '" + Path("screen") + "'"),
            0);
  astrotest::RgbImage raster;
  ASSERT_TRUE(astrotest::ReadRgbPng(Path("screen.png"), raster));
  const int left = static_cast<int>(std::lround((a4Long / scale - kWidth) / 2));
  const int top = static_cast<int>(std::lround((a4Short / scale - kHeight) / 2));
  const astrotest::RgbImage screen = astrotest::Crop(raster, left, top, kWidth, kHeight);
  const astrotest::RgbImage pixels = PagePixels();
  EXPECT_GE(astrotest::LitPixelsFound(pixels, screen), kLikeness);
  EXPECT_GE(astrotest::LitPixelsFound(screen, pixels, true), kLikeness);
}

// A line wider than the page goes on over the next lines, broken between words, and a word
// wider than the page between its characters: no letter is lost beyond the page's edge.
TEST_F(VectorFilesTest, ALineWiderThanThePageGoesOnTheNextLines) {
  ASSERT_TRUE(astrotest::HaveCommand("pdftotext")) << "install poppler-utils";
  std::string words;
  for (int i = 0; i < 12; ++i) words += "cuvântul" + std::to_string(i) + " (zona ăâî) ";
  std::string longWord;
  for (int i = 0; i < 40; ++i) longWord += "ș" + std::to_string(i);
  const std::string text = "Scurt\n" + words + "\n" + longWord + "\nSfarsit\n";
  std::FILE* file = std::fopen(Path("long.pdf").c_str(), "wb");
  vectordraw::PdfDocument pdf = vectordraw::BeginPdf(file, "long lines");
  vectordraw::AddTextPages(pdf, text);
  ASSERT_TRUE(vectordraw::EndPdf(pdf));
  std::fclose(file);

  ASSERT_EQ(Run("pdftotext -layout '" + Path("long.pdf") + "' '" + Path("long.txt") + "'"), 0);
  const std::string shown = astrotest::ReadFileText(Path("long.txt"));
  const auto withoutBlanks = [](std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
    return s;
  };
  EXPECT_EQ(withoutBlanks(shown), withoutBlanks(text)) << shown;
  for (int i = 0; i < 12; ++i) {
    const std::string word = "cuvântul" + std::to_string(i);
    EXPECT_NE(shown.find(word), std::string::npos) << word << " broken: " << shown;
  }
  EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 7) << shown;
}

// Two documents from the same device must match byte for byte, so the writer may put nothing in
// them that changes between runs.
TEST_F(VectorFilesTest, TheSameDrawingGivesTheSameBytes) {
  for (const char* name : {"a.pdf", "b.pdf"}) {
    std::FILE* file = std::fopen(Path(name).c_str(), "wb");
    vectordraw::PdfDocument pdf = vectordraw::BeginPdf(file, "t");
    vectordraw::AddScreenPage(pdf, dev_, 0);
    ASSERT_TRUE(vectordraw::EndPdf(pdf));
    std::fclose(file);
  }
  EXPECT_EQ(astrotest::ReadFileText(Path("a.pdf")), astrotest::ReadFileText(Path("b.pdf")));
}

// Writes to /dev/full fail with ENOSPC. Turning off buffering makes each write fail in the call
// itself rather than later at fclose, so the writer sees the error and stores its errno in the
// sink.
TEST_F(VectorFilesTest, AWriteThatFailsSaysWhy) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  std::setvbuf(full, nullptr, _IONBF, 0);
  vectordraw::StreamSink sink{full};
  EXPECT_FALSE(vectordraw::WritePageSvg(dev_, 0, sink));
  EXPECT_EQ(sink.writeErrno, ENOSPC);
  vectordraw::PdfDocument pdf = vectordraw::BeginPdf(full, "t");
  vectordraw::AddScreenPage(pdf, dev_, 0);
  EXPECT_FALSE(vectordraw::EndPdf(pdf));
  std::fclose(full);
}

// Coordinates near ±2e9 come close to the int limits. rsvg-convert must still accept the file, and
// the parts that fall on the page must match the PNG. Only the PNG's lit pixels are looked for in
// the raster.
TEST_F(VectorFilesTest, ShapesFarOffThePageLeaveTheFileWhole) {
  ASSERT_TRUE(astrotest::HaveCommand("rsvg-convert")) << "install librsvg2-bin";
  wingraph::Device dev = wingraph::MakeMemoryDevice(kWidth, kHeight);
  wingraph::KeepDrawnShapes(dev);
  wingraph::SetColor(dev, wingraph::kWhite);
  wingraph::Line(dev, -2'000'000'000, 100, 2'000'000'000, 100);  // crosses the page
  wingraph::Circle(dev, 0, 0, 2'000'000'000);
  wingraph::Ellipse(dev, 10, 10, -7200, 7200, -5, 3);
  wingraph::Bar(dev, -2'000'000'000, -2'000'000'000, 2'000'000'000, 5);  // the top rows
  wingraph::PutPixel(dev, 2'000'000'000, -2'000'000'000, wingraph::kWhite);
  wingraph::OutTextXY(dev, 2'000'000'000, 2'000'000'000, "far");
  std::FILE* file = std::fopen(Path("far.svg").c_str(), "wb");
  vectordraw::StreamSink sink{file};
  ASSERT_TRUE(vectordraw::WritePageSvg(dev, 0, sink));
  std::fclose(file);
  ASSERT_EQ(Run("rsvg-convert -o '" + Path("far.png") + "' '" + Path("far.svg") + "'"), 0);
  astrotest::RgbImage raster;
  ASSERT_TRUE(astrotest::ReadRgbPng(Path("far.png"), raster));
  ASSERT_TRUE(wingraph::SavePagePng(dev, 0, Path("far-page.png")));
  astrotest::IndexedImage page;
  ASSERT_TRUE(astrotest::ReadIndexedPng(Path("far-page.png"), page));
  EXPECT_GE(astrotest::LitPixelsFound(astrotest::RgbOf(page), raster), kLikeness);
}

}  // namespace
