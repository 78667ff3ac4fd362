#include "Customers.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "CustomerSheets.h"

namespace artgen {

void drawCustomers(const std::filesystem::path& assetsDir) {
  std::error_code error;
  for (const char* folder : {"customers", "thumbs"}) {
    std::filesystem::create_directories(assetsDir / folder, error);
    if (error)
      throw std::runtime_error("cannot create " + (assetsDir / folder).string() + ": " +
                               error.message());
  }

  // Customers are independent, so they are shared out over a few threads; each file's
  // bytes depend only on its name, never on which thread drew it.
  const std::vector<std::string>& names = CustomerSheets::artNames();
  std::atomic<std::size_t> next{0};
  std::atomic<int> failures{0};
  auto work = [&]() {
    for (std::size_t i = next++; i < names.size(); i = next++)
      if (!CustomerSheets::writeAll(names[i], assetsDir)) ++failures;
  };
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  // The generator turns this into a failed build rather than a game with missing faces.
  if (failures > 0)
    throw std::runtime_error(std::to_string(failures.load()) +
                             " customers were not written completely");
}

}  // namespace artgen
