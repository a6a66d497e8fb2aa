/*
 * Reads PNG files into pictures and writes them back through libpng. Both directions open the
 * file, create the libpng structures, set a jump point, describe the pixel layout and hand over a
 * table of row pointers into the picture's own pixels, so no second pixel buffer is made here. A
 * libpng error goes to fault(), which stores the message in the caller's string and jumps back to
 * that point, where the structures are destroyed and the failure is returned.
 */
#include "platform/image/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct File {
  std::FILE* f = nullptr;
  explicit File(const std::string& path, const char* mode) : f(std::fopen(path.c_str(), mode)) {}
  ~File() {
    if (f) std::fclose(f);
  }
};

// libpng reports faults through these: the message is kept and the call unwinds to its setjmp.
void fault(png_structp png, png_const_charp message) {
  if (auto* why = static_cast<std::string*>(png_get_error_ptr(png))) *why = message;
  // libpng requires that an error handler does not return.
  png_longjmp(png, 1);
}
void warning(png_structp, png_const_charp) {}

}  // namespace

Image PngFile::read(const std::string& path, std::string* why) {
  std::string error;
  Image out;
  File file(path, "rb");
  if (!file.f) {
    if (why) *why = "cannot open " + path;
    return out;
  }
  unsigned char signature[8];
  // A file shorter than 8 bytes fails here too. The bytes are now consumed, which
  // png_set_sig_bytes() tells libpng below.
  if (std::fread(signature, 1, 8, file.f) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
    if (why) *why = path + " is not a PNG file";
    return out;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, fault, warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (why) *why = "out of memory reading " + path;
    return out;
  }
  // A fault jumps back to the setjmp below: what the reads fill lies behind pointers made
  // before it, so that nothing the jump skips is left half made.
  auto picture = std::make_unique<Image>();
  auto rows = std::make_unique<std::vector<png_bytep>>();
  // Returns 0 when first called and non-zero after a fault, so the libpng calls that read the file
  // must come after it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (why) *why = path + ": " + (error.empty() ? "cannot decode" : error);
    return Image{};
  }
  png_init_io(png, file.f);
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  const png_byte type = png_get_color_type(png, info);
  png_set_strip_16(png);
  png_set_packing(png);
  png_set_expand(png);  // palettes to colour, small greys to 8 bits, a transparent colour to alpha
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // no alpha: opaque
  png_set_bgr(png);                             // B, G, R, A in memory: 0xAARRGGBB words
  // Needed before png_read_update_info(), so that png_read_image() merges the passes of an
  // interlaced file.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  // Rows are decoded straight into 32-bit pixels, so each must take exactly 4 bytes a pixel: 400
  // for a width of 100. The limits are tested before anything is allocated and cap the pixels at
  // 16384 x 16384 x 4 bytes, 1 GiB.
  if (w == 0 || h == 0 || w > 16384 || h > 16384 || png_get_rowbytes(png, info) != w * 4) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (why) *why = path + ": a picture of an unusable size or layout";
    return out;
  }
  picture->width = static_cast<int>(w);
  picture->height = static_cast<int>(h);
  picture->pixels.resize(static_cast<size_t>(w) * h);
  rows->resize(h);
  // The pointers lead into `pixels`, which must not be resized from here on. With a width of 100,
  // row 3 starts at pixel 300.
  for (png_uint_32 y = 0; y < h; ++y)
    (*rows)[y] = reinterpret_cast<png_bytep>(&picture->pixels[static_cast<size_t>(y) * w]);
  png_read_image(png, rows->data());
  // Reads the chunks after the pixels; a fault here still fails the whole read.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return std::move(*picture);
}

bool PngFile::write(const Image& image, const std::string& path, std::string* why) {
  // Tested before the file is opened, since "wb" would already have emptied an existing one.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < static_cast<size_t>(image.width) * image.height) {
    if (why) *why = "no picture to write to " + path;
    return false;
  }
  std::string error;
  File file(path, "wb");
  if (!file.f) {
    if (why) *why = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, fault, warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    if (why) *why = "out of memory writing " + path;
    return false;
  }
  auto rows = std::make_unique<std::vector<png_bytep>>(static_cast<size_t>(image.height));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (why) *why = path + ": " + (error.empty() ? "cannot encode" : error);
    return false;
  }
  png_init_io(png, file.f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // On a little-endian machine 0xFF112233 lies in memory as 33 22 11 FF; this has it written as 11
  // 22 33 FF, the order PNG wants.
  png_set_bgr(png);
  // The cast only satisfies libpng's signature: it transforms a copy of each row, not the picture.
  for (int y = 0; y < image.height; ++y)
    (*rows)[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(
        const_cast<uint32_t*>(&image.pixels[static_cast<size_t>(y) * image.width]));
  png_write_image(png, rows->data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Brings out write errors still hidden by buffering; the close in File's destructor ignores its
  // result.
  if (std::fflush(file.f) != 0) {
    if (why) *why = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace platform
