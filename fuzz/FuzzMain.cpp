// One libFuzzer program per target; PATTYHAUS_FUZZ_TARGET names the target's function.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return phfuzz::PATTYHAUS_FUZZ_TARGET(data, size);
}
