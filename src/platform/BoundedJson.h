// Parsing JSON text the game did not write (save records, the art library) with a bound on
// how deeply arrays and objects nest. Copying, printing or comparing a parsed value recurses
// once a level, so a value nested a hundred thousand deep would overflow the stack long after
// it was read; such text is refused while it is parsed instead.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace px {

// Far deeper than any record or library the game writes.
constexpr int MAX_JSON_DEPTH = 64;

// The parsed value, or nullopt with `why` set when the text is not JSON or nests arrays and
// objects more than maxDepth levels deep (the outermost counts as one). Never throws.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string& why,
                                               int maxDepth = MAX_JSON_DEPTH, bool allowComments = false);

}  // namespace px
