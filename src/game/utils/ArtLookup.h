// Lookups of the parts of a library clip that the code needs (a button, a text field, a
// nested panel). A part that is absent, or of another kind than asked, is logged as
//   missing art: child <path> in <symbol>
// at error level, in the same words the library uses for missing symbols, labels and images,
// so one watch on the log catches every kind of missing art; the caller gets nullptr and
// goes on without the part.
//
// The art tests scan the game's sources for literal paths given to ArtLookup::part, and to a
// screen's own one-argument part(path) on its clip `clip`, and check them against the
// generated library; a lookup that may find nothing on purpose stays a plain
// getChildByName / findByPath.
#pragma once
#include <memory>
#include <string>

#include "platform/DisplayObject.h"

namespace ph {

class ArtLookup {
 public:
  ArtLookup() = delete;

  // The object at "a/b/c" (one child name a step) below `from`; nullptr, logged, when a step
  // is missing or the object is not a T. Nothing is logged for a null `from`: whatever should
  // have made it was logged there.
  template <class T = px::DisplayObject>
  static std::shared_ptr<T> part(const px::Container* from, const std::string& path) {
    px::DisplayObjectPtr found = find(from, path);
    if (!found) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(found);
    if (!typed) reportMissing(*from, path, " (of another kind)");
    return typed;
  }
  template <class T = px::DisplayObject, class Holder>
  static std::shared_ptr<T> part(const std::shared_ptr<Holder>& from, const std::string& path) {
    return part<T>(static_cast<const px::Container*>(from.get()), path);
  }

  // The symbol name of a clip made from the library, else the container's own name.
  static std::string ownerName(const px::Container& from);

 private:
  static px::DisplayObjectPtr find(const px::Container* from, const std::string& path);
  static void reportMissing(const px::Container& from, const std::string& path, const std::string& why);
};

}  // namespace ph
