// Pages as 8-bit indexed PNG files carrying the whole default palette.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "wingraph/driver.h"

namespace wingraph {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Where libpng's bytes go, and the reason the first write that failed gave.
struct PngSink {
  std::FILE* file = nullptr;
  int error = 0;
};

void WriteToSink(png_structp png, png_bytep data, std::size_t length) {
  PngSink& sink = *static_cast<PngSink*>(png_get_io_ptr(png));
  errno = 0;
  if (std::fwrite(data, 1, length, sink.file) != length) {
    sink.error = errno != 0 ? errno : EIO;
    png_error(png, "write");
  }
}

void FlushSink(png_structp png) {
  PngSink& sink = *static_cast<PngSink*>(png_get_io_ptr(png));
  errno = 0;
  if (std::fflush(sink.file) != 0) {
    sink.error = errno != 0 ? errno : EIO;
    png_error(png, "flush");
  }
}

// libpng would print its messages on standard error; the caller reports the failure in its
// own words instead, and a warning changes nothing in what is written.
[[noreturn]] void StopQuietly(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

int WriteIndexedPng(const std::uint8_t* pixels, int width, int height, std::FILE* file) {
  if (width <= 0 || height <= 0) return EINVAL;
  PngSink sink{file};
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopQuietly, IgnoreWarning);
  if (!png) return ENOMEM;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return ENOMEM;
  }
  std::vector<png_color> palette(256);
  for (int i = 0; i < 256; ++i) {
    palette[i] = png_color{kDefaultPalette[i].r, kDefaultPalette[i].g, kDefaultPalette[i].b};
  }
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) {
    rows[y] = const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * width);
  }
  // libpng reports errors by a long jump back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return sink.error != 0 ? sink.error : EIO;
  }
  png_set_write_fn(png, &sink, WriteToSink, FlushSink);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), 256);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  errno = 0;
  if (std::fflush(file) != 0) return errno != 0 ? errno : EIO;
  return 0;
}

bool WriteIndexedPng(const std::uint8_t* pixels, int width, int height, const std::string& path) {
  if (width <= 0 || height <= 0) return false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = WriteIndexedPng(pixels, width, height, file.get()) == 0;
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace wingraph
