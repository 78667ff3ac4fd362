// The record store: named records of key-value data (numbers, texts, arrays) that persist,
// one JSON file a record in the player's data folder.
//
// Safety: a write goes to a temporary file in the same folder, is synced, renamed over the
// record and the folder is synced, so a crash leaves the old or the new record whole. The
// record being replaced is kept as "<name>.json.bak" and read when the record itself can't
// be. A record that can't be used (not a JSON object, nested more than 64 levels, larger than
// MAX_RECORD_BYTES, not a file) is logged and moved aside ("<name>.json.broken-N"), never
// overwritten silently.
#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace px {

using Record = nlohmann::json;  // always a JSON object

class RecordStore {
 public:
  // Far above any real save slot; a larger file is not a record of the game.
  static constexpr std::size_t MAX_RECORD_BYTES = std::size_t(1) << 20;

  explicit RecordStore(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  // Letters, digits, '_' and '-', 1 to 64 characters.
  static bool isValidName(const std::string& name);

  // The record's data: an empty object when it does not exist, can't be read, or has a bad
  // name (logged).
  Record load(const std::string& name);
  // Writes the whole record; false (logged) on failure or when it would be larger than
  // MAX_RECORD_BYTES, with the old record left whole.
  bool flush(const std::string& name, const Record& data);
  // Removes every key: the record then loads as empty. false on failure.
  bool clear(const std::string& name);
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path pathOf(const std::string& name) const;
  std::filesystem::path folder_;
};

}  // namespace px
