// Stand-ins for the generator's parts that live in their own folders. They are weak: the
// real definitions in sounds/ and customers/, once present, take their place at link time.
#include "customers/Customers.h"
#include "sounds/Sounds.h"

namespace artgen {

__attribute__((weak)) void writeSounds(const std::filesystem::path&) {}
__attribute__((weak)) void drawCustomers(const std::filesystem::path&) {}

}  // namespace artgen
