#include "support/page_likeness.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "support/files.h"

namespace astrotest {

namespace {

// How far two colours may differ, summed over the channels, to count as the same; the
// blends of anti-aliased edges with the black page fall outside it.
constexpr int kColourTolerance = 120;
// A pixel darker than this, summed over its channels, is background.
constexpr int kLitThreshold = 120;
// A thin stroke drawn anti-aliased spreads over two pixels: each shows at least a third of
// the stroke's brightness.
constexpr int kDimmedShare = 3;

const std::uint8_t* Pixel(const RgbImage& image, int x, int y) {
  return image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
}

int Brightness(const std::uint8_t* p) {
  return p[0] + p[1] + p[2];
}

int Distance(const std::uint8_t* p, const std::uint8_t* q) {
  return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
}

// How far p is from the nearest shade of q (q scaled towards black).
double ShadeDistance(const std::uint8_t* p, const std::uint8_t* q) {
  const double qq = q[0] * q[0] + q[1] * q[1] + q[2] * q[2];
  if (qq == 0) return Brightness(p);
  const double share = std::clamp((p[0] * q[0] + p[1] * q[1] + p[2] * q[2]) / qq, 0.0, 1.0);
  double distance = 0;
  for (int c = 0; c < 3; ++c) distance += std::abs(p[c] - share * q[c]);
  return distance;
}

// The layout of a screen page of the vector copies: A4 landscape in points, half an inch of
// margin on every side.
constexpr double kA4Long = 841.8898;
constexpr double kA4Short = 595.2756;
constexpr double kPageMargin = 36;
constexpr double kPointsPerInch = 72;

// Anti-aliased edges aside, nearly every lit pixel must have its match.
constexpr double kLikeness = 0.95;

int Run(const std::string& command) {
  return std::system(command.c_str());
}

}  // namespace

bool ReadRgbPng(const std::string& path, RgbImage& image) {
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&read, path.c_str()) == 0) return false;
  read.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(read.width);
  image.height = static_cast<int>(read.height);
  image.rgb.assign(PNG_IMAGE_SIZE(read), 0);
  const bool ok = png_image_finish_read(&read, nullptr, image.rgb.data(), 0, nullptr) != 0;
  png_image_free(&read);
  return ok;
}

RgbImage RgbOf(const IndexedImage& page) {
  RgbImage image{page.width, page.height, {}};
  image.rgb.reserve(page.pixels.size() * 3);
  for (const std::uint8_t index : page.pixels) {
    const PaletteColour c = index < page.palette.size() ? page.palette[index] : PaletteColour{};
    image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
  }
  return image;
}

RgbImage Crop(const RgbImage& other, int left, int top, int width, int height) {
  RgbImage image{width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int sx = x + left;
      const int sy = y + top;
      if (sx < 0 || sy < 0 || sx >= other.width || sy >= other.height) continue;
      std::copy_n(Pixel(other, sx, sy), 3,
                  image.rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3);
    }
  }
  return image;
}

// The share of the lit pixels of `a` for which `matches(p, q)` holds for some pixel q of `b`
// at most one pixel away.
template <typename Matches>
double ShareOfLitPixels(const RgbImage& a, const RgbImage& b, Matches matches) {
  long lit = 0;
  long found = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const std::uint8_t* p = Pixel(a, x, y);
      if (Brightness(p) < kLitThreshold) continue;
      ++lit;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= b.width || ny >= b.height) continue;
          near = matches(p, Pixel(b, nx, ny));
        }
      }
      if (near) ++found;
    }
  }
  return lit == 0 ? 1.0 : static_cast<double>(found) / static_cast<double>(lit);
}

double LitPixelsFound(const RgbImage& a, const RgbImage& b, bool blends) {
  return ShareOfLitPixels(a, b, [blends](const std::uint8_t* p, const std::uint8_t* q) {
    return blends ? ShadeDistance(p, q) <= kColourTolerance : Distance(p, q) <= kColourTolerance;
  });
}

double LitPixelsShown(const RgbImage& page, const RgbImage& copy) {
  return ShareOfLitPixels(page, copy, [](const std::uint8_t* p, const std::uint8_t* q) {
    return ShadeDistance(q, p) <= kColourTolerance && Brightness(q) * kDimmedShare >= Brightness(p);
  });
}

bool RasteriseSvg(const std::string& svgPath, RgbImage& image) {
  const TempFolder work("astro-raster");
  const std::string png = work.Path() + "/svg.png";
  return Run("rsvg-convert -o '" + png + "' '" + svgPath + "'") == 0 && ReadRgbPng(png, image);
}

bool RasterisePdfScreenPage(const std::string& pdfPath, int page, int width, int height,
                            RgbImage& image) {
  const double scale =
      std::min((kA4Long - 2 * kPageMargin) / width, (kA4Short - 2 * kPageMargin) / height);
  const TempFolder work("astro-raster");
  const std::string stem = work.Path() + "/page";
  const std::string pageText = std::to_string(page);
  if (Run("pdftoppm -png -r " + std::to_string(kPointsPerInch / scale) + " -f " + pageText +
          " -l " + pageText + " -singlefile '" + pdfPath + "' '" + stem + "'") != 0) {
    return false;
  }
  RgbImage raster;
  if (!ReadRgbPng(stem + ".png", raster)) return false;
  const int left = static_cast<int>(std::lround((kA4Long / scale - width) / 2));
  const int top = static_cast<int>(std::lround((kA4Short / scale - height) / 2));
  image = Crop(raster, left, top, width, height);
  return true;
}

std::string Unlike(const RgbImage& page, const RgbImage& copy) {
  if (page.width != copy.width || page.height != copy.height) {
    return "a copy of " + std::to_string(copy.width) + "x" + std::to_string(copy.height) +
           " pixels, not " + std::to_string(page.width) + "x" + std::to_string(page.height);
  }
  const double shown = LitPixelsShown(page, copy);
  const double found = LitPixelsFound(copy, page, true);
  if (shown >= kLikeness && found >= kLikeness) return {};
  return "the copy shows " + std::to_string(shown) + " of the page's lit pixels, and " +
         std::to_string(found) + " of its own are the page's";
}

}  // namespace astrotest
