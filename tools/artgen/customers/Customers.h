// The customers' sheets and thumbnails, drawn from their art names.
#pragma once
#include <filesystem>

namespace artgen {
// Writes assetsDir/customers/... and assetsDir/thumbs/... for every customer art name.
void drawCustomers(const std::filesystem::path& assetsDir);
}  // namespace artgen
