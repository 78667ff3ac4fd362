/*
 * Moves pictures between cairo surfaces and files, choosing the format by the path's extension.
 * PNG goes straight through cairo; JPEG goes through libjpeg one row at a time, repacking pixels
 * between 32-bit words and RGB bytes. libjpeg reports fatal errors through a callback, which jumps
 * back into the function that started the work so that it can clean up and fill in the error text.
 * A surface returned by a read belongs to the caller.
 */
#include "ImageFiles.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace artgen {

namespace {

struct JpegError {
  // Must stay the first member: libjpeg only knows this part, and onJpegError casts its address
  // back to the whole JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Stands in for libjpeg's default handler, which ends the process. An error_exit handler must not
// return, so it saves the message and jumps.
void onJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool writeJpeg(cairo_surface_t* surface, const std::filesystem::path& path, std::string& error) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot open " + path.string();
    return false;
  }
  jpeg_compress_struct info{};
  JpegError err{};
  // The error manager has to be in place before jpeg_create_compress, since that call can already
  // fail.
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onJpegError;
  // Built before setjmp, like the file, so a jump back doesn't skip its destructor.
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  // Returns 0 when first called and 1 when onJpegError jumps here, from whichever libjpeg call
  // below failed.
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    error = std::string("JPEG: ") + err.message;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, JPEG_QUALITY, TRUE);
  // JFIF density is part of the header; pin it so nothing varies between builds.
  info.density_unit = 0;
  info.X_density = 1;
  info.Y_density = 1;
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, which is what moves this loop on.
  while (info.next_scanline < info.image_height) {
    // The stride counts bytes, so the row's address is worked out before the cast to pixels. A
    // pixel 0x80402010 gives the bytes 0x40, 0x20, 0x10.
    const auto* px = reinterpret_cast<const uint32_t*>(data + stride * info.next_scanline);
    for (int x = 0; x < w; ++x) {
      // Premultiplied ARGB: over black the stored channels are already the result.
      row[x * 3 + 0] = static_cast<unsigned char>((px[x] >> 16) & 0xff);
      row[x * 3 + 1] = static_cast<unsigned char>((px[x] >> 8) & 0xff);
      row[x * 3 + 2] = static_cast<unsigned char>(px[x] & 0xff);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

cairo_surface_t* readJpeg(const std::filesystem::path& path, std::string& error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = "cannot open " + path.string();
    return nullptr;
  }
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onJpegError;
  cairo_surface_t* surface = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    error = std::string("JPEG: ") + err.message;
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file.get());
  jpeg_read_header(&info, TRUE);
  // Goes after jpeg_read_header, which sets a default, and before jpeg_start_decompress, which
  // fixes the output format and size. RGB gives the three bytes per pixel that the row buffer
  // counts on.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width);
  const int h = static_cast<int>(info.output_height);
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    auto* px = reinterpret_cast<uint32_t*>(data + stride * y);
    // Alpha is full, so premultiplied and plain colour are the same: bytes 0x12, 0x34, 0x56 become
    // 0xff123456.
    for (int x = 0; x < w; ++x)
      px[x] = 0xff000000u | (uint32_t(row[x * 3]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) |
              row[x * 3 + 2];
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // The pixels were written behind cairo's back, so it must be told before it draws from the
  // surface.
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

bool writeImageFile(cairo_surface_t* surface, const std::filesystem::path& path,
                    std::string& error) {
  std::error_code ec;
  // The code in ec isn't examined: if the folder can't be made, opening the file fails and reports
  // it.
  std::filesystem::create_directories(path.parent_path(), ec);
  // The match is exact, so ".jpeg" or ".JPG" takes the PNG route.
  if (path.extension() == ".jpg") return writeJpeg(surface, path, error);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    error = path.string() + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

cairo_surface_t* readImageFile(const std::filesystem::path& path, std::string& error) {
  if (path.extension() == ".jpg") return readJpeg(path, error);
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  // On failure cairo returns a surface in an error state, not null, so the status is tested and
  // its text copied before the surface is destroyed.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    error = path.string() + ": " + cairo_status_to_string(cairo_surface_status(s));
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

}  // namespace artgen
