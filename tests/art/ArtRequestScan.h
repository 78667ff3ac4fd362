// What the game's code asks of the art library by literal name, found by reading its sources:
// symbols made by name, frame labels gone to by name, and required parts of clips (see
// src/game/utils/ArtLookup.h). Each request can then be checked against library.json.
#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace arttest {

struct ArtRequest {
  enum class Kind { Symbol, Label, Child };
  Kind kind = Kind::Symbol;
  std::string name;  // the symbol, the label or the child's path ("a/b/c")
  // The symbols the receiver is made from in the same file (a variable assigned a clip made
  // by name); empty when that can't be told from the source, and then any symbol will do.
  std::set<std::string> receiverSymbols;
  std::string where;  // "file:line"
};

// The requests of one source file's text. Comments and raw string literals are skipped.
std::vector<ArtRequest> scanArtRequests(const std::string& source, const std::string& fileName);
// Why the library does not meet the request; "" when it does.
std::string checkArtRequest(const ArtRequest& request, const nlohmann::json& library);

}  // namespace arttest
