#include "utils/ArtLookup.h"

#include "platform/Clip.h"
#include "platform/Log.h"

namespace ph {

std::string ArtLookup::ownerName(const px::Container& from) {
  if (const auto* clip = dynamic_cast<const px::Clip*>(&from); clip && !clip->symbolName().empty()) {
    return clip->symbolName();
  }
  return from.name.empty() ? "an unnamed container" : from.name;
}

px::DisplayObjectPtr ArtLookup::find(const px::Container* from, const std::string& path) {
  if (!from) return nullptr;
  px::DisplayObjectPtr found = from->findByPath(path);
  if (!found) reportMissing(*from, path, "");
  return found;
}

void ArtLookup::reportMissing(const px::Container& from, const std::string& path, const std::string& why) {
  // Straight to the runtime's log, not through Tracer: its output may be redirected, and the
  // platform's own missing-art lines go there too.
  px::logError("missing art: child " + path + " in " + ownerName(from) + why);
}

}  // namespace ph
