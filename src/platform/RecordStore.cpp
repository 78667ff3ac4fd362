#include "RecordStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "BoundedJson.h"
#include "FileRead.h"
#include "Log.h"

namespace px {

namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

// What a record's file holds. A broken one (not JSON, not an object, nested too deep, too
// large or not a file at all) is moved aside; an unreadable one (permissions, I/O) is left be.
struct StoredRecord {
  enum class State { Missing, Unreadable, Broken, Good };
  State state = State::Missing;
  std::string text;  // Good: as read, so a backup is the very same bytes
  Record record;     // Good
  std::string why;   // Unreadable and Broken
};

StoredRecord readRecordFile(const fs::path& p) {
  StoredRecord r;
  switch (readWholeFile(p, r.text, RecordStore::MAX_RECORD_BYTES, r.why)) {
    case FileReadStatus::Ok: break;
    case FileReadStatus::Missing: r.state = StoredRecord::State::Missing; return r;
    case FileReadStatus::Unreadable: r.state = StoredRecord::State::Unreadable; return r;
    case FileReadStatus::NotAFile:
    case FileReadStatus::TooLarge: r.state = StoredRecord::State::Broken; return r;
  }
  std::optional<Record> parsed = parseBoundedJson(r.text, r.why);
  if (!parsed) {
    r.state = StoredRecord::State::Broken;
  } else if (!parsed->is_object()) {
    r.state = StoredRecord::State::Broken;
    r.why = "not an object";
  } else {
    r.state = StoredRecord::State::Good;
    r.record = std::move(*parsed);
  }
  return r;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Temporary file beside the target, synced, then renamed over it; the folder is synced so
// the rename itself survives a power cut. On failure the target is untouched.
bool writeAtomically(const fs::path& target, const std::string& bytes, std::string& error) {
  fs::path tmp = target;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + tmp.string() + ": " + errnoText();
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = "cannot write " + tmp.string() + ": " + errnoText();
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = "cannot close " + tmp.string() + ": " + errnoText();
  }
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = "cannot rename " + tmp.string() + ": " + errnoText();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (!syncFolder(target.parent_path())) logWarn("record store: cannot sync folder " + target.parent_path().string());
  return true;
}

fs::path withSuffix(fs::path p, const std::string& suffix) {
  p += suffix;
  return p;
}

// Moves a broken record out of the way under the first free "broken-N" name.
void moveAside(const fs::path& p, const std::string& why) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = withSuffix(p, ".broken-" + std::to_string(n));
    if (fs::exists(aside, ec)) continue;
    fs::rename(p, aside, ec);
    if (ec)
      logError("record store: cannot move " + p.string() + " aside: " + ec.message());
    else
      logError("record store: " + p.filename().string() + " is unreadable (" + why + "); kept as " +
               aside.filename().string());
    return;
  }
  logError("record store: no free name to move " + p.string() + " aside");
}

}  // namespace

RecordStore::RecordStore(fs::path folder) : folder_(std::move(folder)) {}

bool RecordStore::isValidName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char ch : name) {
    bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
              ch == '-';
    if (!ok) return false;
  }
  return true;
}

fs::path RecordStore::pathOf(const std::string& name) const { return folder_ / (name + ".json"); }

Record RecordStore::load(const std::string& name) {
  if (!isValidName(name)) {
    logError("record store: bad record name \"" + name + "\"");
    return Record::object();
  }
  fs::path p = pathOf(name);
  StoredRecord main = readRecordFile(p);
  switch (main.state) {
    case StoredRecord::State::Good: return std::move(main.record);
    case StoredRecord::State::Broken: moveAside(p, main.why); break;
    case StoredRecord::State::Unreadable: logError("record store: cannot read " + main.why); break;
    case StoredRecord::State::Missing: break;
  }
  // A record that is gone or broken is read from the backup the last save left.
  StoredRecord backup = readRecordFile(withSuffix(p, ".bak"));
  if (backup.state == StoredRecord::State::Good) {
    logWarn("record store: " + name + " read from its backup");
    return std::move(backup.record);
  }
  if (backup.state != StoredRecord::State::Missing)
    logError("record store: backup of " + name + " is unreadable too (" + backup.why + ")");
  return Record::object();
}

bool RecordStore::flush(const std::string& name, const Record& data) {
  if (!isValidName(name)) {
    logError("record store: bad record name \"" + name + "\"");
    return false;
  }
  if (!data.is_object()) {
    logError("record store: record " + name + " is not an object");
    return false;
  }
  std::string bytes;
  try {
    // Invalid UTF-8 in a text is replaced rather than losing the whole record.
    bytes = data.dump(-1, ' ', false, Record::error_handler_t::replace);
  } catch (const std::exception& e) {
    logError("record store: cannot encode " + name + ": " + e.what());
    return false;
  }
  if (bytes.size() > MAX_RECORD_BYTES) {
    // It could never be read back: the record on disk is kept instead.
    logError("record store: record " + name + " is larger than " + std::to_string(MAX_RECORD_BYTES) +
             " bytes; not saved");
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    logError("record store: cannot create " + folder_.string() + ": " + ec.message());
    return false;
  }
  fs::path p = pathOf(name);
  std::string error;
  StoredRecord old = readRecordFile(p);
  if (old.state == StoredRecord::State::Good) {
    if (!writeAtomically(withSuffix(p, ".bak"), old.text, error)) logWarn("record store: no backup: " + error);
  } else if (old.state == StoredRecord::State::Broken) {
    moveAside(p, old.why);  // the backup keeps the last good version
  }
  if (!writeAtomically(p, bytes, error)) {
    logError("record store: cannot save " + name + ": " + error);
    return false;
  }
  return true;
}

bool RecordStore::clear(const std::string& name) {
  // An empty record rather than no file: a missing record would load from its backup.
  return flush(name, Record::object());
}

bool RecordStore::exists(const std::string& name) const {
  if (!isValidName(name)) return false;
  std::error_code ec;
  return fs::exists(pathOf(name), ec);
}

}  // namespace px
