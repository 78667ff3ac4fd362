// The application's entry object: it exists only to create the root object.
#pragma once
#include <memory>

#include "core/GameModule.h"

namespace ph {

class Main {
 public:
  explicit Main(px::Runtime& runtime);
  ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;
  std::shared_ptr<GameModule> gameModule;
};

}  // namespace ph
