#include "utils/PromoSettings.h"

namespace ph {

PromoSettings& PromoSettings::launch() {
  static PromoSettings settings;
  return settings;
}

}  // namespace ph
