// A screen's parts, bound once when it is set up. The screen keeps them in a struct of its
// own and uses them freely afterwards:
//
//   struct Parts { px::ClipPtr slots; px::TextFieldPtr version; px::DisplayObjectPtr back; };
//   ArtParts from(clip);
//   parts.slots = from.clip(art::slotSelectMC::slots::path);
//   parts.version = from.text(art::splashScreenMC::settings::inside::version_txt::path);
//
// Paths come from the art library's names (art/ArtNames.h, written by the art generator), so
// a misspelt one fails the build. A part that is missing anyway (an incomplete data folder)
// or is of another kind than asked is logged once, in the words of every missing piece of
// art ("missing art: child <path> in <symbol>"), and replaced by an empty stand-in of the
// kind asked. A stand-in is in no display tree: moving it, hiding it, writing to it or
// listening on it changes nothing on screen, so the code that uses the parts needs no null
// checks.
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/TextField.h"
#include "utils/ArtLookup.h"

namespace ph {

class ArtParts {
 public:
  explicit ArtParts(px::ContainerPtr from) : from_(std::move(from)) {}

  // The part at `path` below the bound container, or a stand-in (logged).
  template <class T = px::DisplayObject>
  std::shared_ptr<T> get(const std::string& path) const {
    if (std::shared_ptr<T> found = ArtLookup::part<T>(from_, path)) return found;
    return standIn<T>();
  }
  px::DisplayObjectPtr object(const std::string& path) const { return get<px::DisplayObject>(path); }
  px::ContainerPtr container(const std::string& path) const { return get<px::Container>(path); }
  px::ClipPtr clip(const std::string& path) const { return get<px::Clip>(path); }
  px::TextFieldPtr text(const std::string& path) const { return get<px::TextField>(path); }

  // A part that may be absent on purpose: nullptr, not logged.
  template <class T = px::DisplayObject>
  std::shared_ptr<T> optional(const std::string& path) const {
    return from_ ? std::dynamic_pointer_cast<T>(from_->findByPath(path)) : nullptr;
  }

  // An empty object of the kind asked, in no tree.
  template <class T>
  static std::shared_ptr<T> standIn() {
    if constexpr (std::is_same_v<T, px::DisplayObject> || std::is_same_v<T, px::Container>) {
      return px::make<px::Container>();
    } else {
      return px::make<T>();
    }
  }

 private:
  px::ContainerPtr from_;
};

}  // namespace ph
