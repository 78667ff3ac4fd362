#include "Runtime.h"

#include <algorithm>

namespace px {

namespace {
// Every live runtime, the newest last (tests may nest them).
std::vector<Runtime*>& liveRuntimes() {
  static std::vector<Runtime*> all;
  return all;
}
}  // namespace

Runtime& Runtime::current() { return *liveRuntimes().back(); }
bool Runtime::exists() { return !liveRuntimes().empty(); }

}  // namespace px
