#include "core/GameModule.h"

#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/BitmapManager.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "utils/APIHelper.h"

namespace ph {

GameModule::GameModule(px::Runtime& rt) : runtime(rt) {}

GameModule::~GameModule() = default;

}  // namespace ph
