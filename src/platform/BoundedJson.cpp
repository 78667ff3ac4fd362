#include "BoundedJson.h"

namespace px {

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string& why, int maxDepth,
                                               bool allowComments) {
  using Json = nlohmann::json;
  bool tooDeep = false;
  // The callback sees how many arrays and objects are open around the one starting; a value
  // it refuses is skipped without being built, and the whole text is refused afterwards.
  Json::parser_callback_t bound = [&](int depth, Json::parse_event_t event, Json&) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= maxDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  };
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end(), bound, /*allow_exceptions=*/false, allowComments);
  } catch (const std::exception& e) {  // allocation failures; parse errors come back discarded
    why = std::string("cannot parse: ") + e.what();
    return std::nullopt;
  }
  if (tooDeep) {
    why = "nested more than " + std::to_string(maxDepth) + " levels deep";
    return std::nullopt;
  }
  if (doc.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  return std::optional<Json>(std::move(doc));
}

}  // namespace px
