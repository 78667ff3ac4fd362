/*
 * Vets a list of picture definitions and turns each one into an image file. Each thread in
 * writeImages takes an index, has renderImage draw that picture's frames onto a surface, hands it
 * to writeImageFile and destroys it. The threads share an atomic counter and an error list kept
 * behind a mutex. Rendering doesn't repeat checkCatalogue's tests, so definitions must pass those
 * first.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "ImageFiles.h"

namespace artgen {

void checkCatalogue(const std::vector<ImageDef>& defs, std::vector<std::string>& errors) {
  std::set<std::string> names, files;
  for (const auto& d : defs) {
    if (d.frameWidth <= 0 || d.frameHeight <= 0 || d.frames <= 0)
      errors.push_back("picture " + d.file + " has an empty size");
    if (!d.draw) errors.push_back("picture " + d.file + " has no drawing function");
    // Several pictures may go unnamed, but a file must be unique: two threads could otherwise
    // write one path at once.
    if (!d.name.empty() && !names.insert(d.name).second)
      errors.push_back("image name registered twice: " + d.name);
    if (!files.insert(d.file).second) errors.push_back("file registered twice: " + d.file);
  }
}

cairo_surface_t* renderImage(const ImageDef& def) {
  cairo_surface_t* surface = createSurface(def.frameWidth * def.frames, def.frameHeight);
  cairo_t* cr = cairo_create(surface);
  for (int f = 0; f < def.frames; ++f) {
    // Each frame draws from its own x = 0: with 88-wide frames, frame 2 starts at 176.
    cairo_save(cr);
    cairo_translate(cr, f * def.frameWidth, 0);
    cairo_rectangle(cr, 0, 0, def.frameWidth, def.frameHeight);
    cairo_clip(cr);
    cairo_new_path(cr);
    def.draw(cr, f, def.frameWidth, def.frameHeight);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

bool writeImages(const std::filesystem::path& assetsDir, const std::vector<ImageDef>& defs,
                 std::vector<std::string>& errors) {
  std::atomic<size_t> next{0};
  std::mutex errorLock;
  auto work = [&] {
    for (size_t i = next++; i < defs.size(); i = next++) {
      std::string error;
      cairo_surface_t* s = renderImage(defs[i]);
      const cairo_status_t status = cairo_surface_status(s);
      bool ok = status == CAIRO_STATUS_SUCCESS;
      if (!ok) error = defs[i].file + ": " + cairo_status_to_string(status);
      if (ok) ok = writeImageFile(s, assetsDir / defs[i].file, error);
      cairo_surface_destroy(s);
      if (!ok) {
        std::lock_guard<std::mutex> lock(errorLock);
        errors.push_back(error);
      }
    }
  };
  // A count of 0, meaning unknown, becomes 1 and the calling thread works alone; 16 becomes 8.
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < n; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  // Threads finish in varying order; sorting makes the report repeatable.
  std::sort(errors.begin(), errors.end());
  return errors.empty();
}

}  // namespace artgen
