// One row of the shop.
#pragma once
#include <string>

namespace ph {

struct Upgrade {
  std::string tag;  // also the frame label of the shop thumbnail
  std::string title;
  long long price = 0;  // cents
  std::string effect;
  std::string description;
  double waitingOffset = 0;  // seconds of extra patience for every customer
  bool inLobby = false;
  std::string lobbyClipName;
};

}  // namespace ph
