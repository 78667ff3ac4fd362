#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "LogCapture.h"
#include "TempDir.h"
#include "platform/RecordStore.h"

using namespace px;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RecordStoreTest : public ::testing::Test {
 protected:
  pxtest::TempDir dir;
  fs::path folder() const { return dir.path() / "saves"; }
  fs::path file(const std::string& n) const { return folder() / n; }
  RecordStore store{dir.path() / "saves"};
  pxtest::LogCapture log;
};

TEST_F(RecordStoreTest, RoundTripsNumbersTextsAndArrays) {
  Record r = {{"points", 1250}, {"ratio", 0.25}, {"name", "Ñandú"}, {"badges", {1, 0, 1}},
              {"names", {"a", "b"}}, {"empty", Record::array()}};
  ASSERT_TRUE(store.flush("pattyhausapp_1", r));
  EXPECT_TRUE(store.exists("pattyhausapp_1"));
  RecordStore other(folder());
  EXPECT_EQ(other.load("pattyhausapp_1"), r);
}

TEST_F(RecordStoreTest, MissingRecordLoadsEmpty) {
  EXPECT_FALSE(store.exists("nothing"));
  Record r = store.load("nothing");
  EXPECT_TRUE(r.is_object());
  EXPECT_TRUE(r.empty());
}

TEST_F(RecordStoreTest, NamesAreValidated) {
  struct Case {
    std::string name;
    bool valid;
  };
  const Case cases[] = {
      {"pattyhausapp_3", true}, {"a-b_C9", true}, {std::string(64, 'x'), true},
      {"", false}, {std::string(65, 'x'), false}, {"../escape", false}, {"a/b", false},
      {"a.b", false}, {"..", false}, {"a b", false}, {"\xC3\xB1", false}, {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecordStore::isValidName(c.name), c.valid);
    EXPECT_EQ(store.flush(c.name, {{"k", 1}}), c.valid);
    if (!c.valid) {
      EXPECT_TRUE(store.load(c.name).empty());
      EXPECT_FALSE(store.exists(c.name));
    }
  }
  // Nothing was written outside the store's folder.
  EXPECT_FALSE(fs::exists(dir.path() / "escape.json"));
  EXPECT_TRUE(log.hasAny("bad record name"));
}

TEST_F(RecordStoreTest, NonObjectDataIsRefused) {
  ASSERT_TRUE(store.flush("r", {{"v", 1}}));
  EXPECT_FALSE(store.flush("r", Record::array({1, 2})));
  EXPECT_EQ(store.load("r"), (Record{{"v", 1}}));
}

TEST_F(RecordStoreTest, PreviousVersionIsKeptAsBackup) {
  ASSERT_TRUE(store.flush("r", {{"v", 1}}));
  EXPECT_FALSE(fs::exists(file("r.json.bak")));
  ASSERT_TRUE(store.flush("r", {{"v", 2}}));
  ASSERT_TRUE(store.flush("r", {{"v", 3}}));
  EXPECT_EQ(Record::parse(readFile(file("r.json.bak"))), (Record{{"v", 2}}));
  EXPECT_EQ(store.load("r"), (Record{{"v", 3}}));
}

// A record that can't be parsed falls back to its backup, and is moved aside, not lost.
TEST_F(RecordStoreTest, BrokenRecordIsMovedAsideAndBackupRead) {
  const std::string garbage[] = {"{\"v\": 3", "", "[1,2]", std::string("\x00\x01garbage", 9), "42"};
  int n = 0;
  for (const auto& g : garbage) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(store.flush("r", {{"v", 1}}));
    ASSERT_TRUE(store.flush("r", {{"v", 2}}));
    writeFile(file("r.json"), g);
    ++n;
    EXPECT_EQ(store.load("r"), (Record{{"v", 1}}));
    fs::path aside = file("r.json.broken-" + std::to_string(n));
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(readFile(aside), g);
    EXPECT_FALSE(fs::exists(file("r.json")));
  }
  EXPECT_TRUE(log.has("r.json is unreadable", LogLevel::Error));
}

// The record gone (deleted, or lost in a crash) and its backup there: the backup is read,
// so the next save builds on the player's progress instead of writing an empty record.
TEST_F(RecordStoreTest, MissingRecordWithABackupLoadsTheBackup) {
  ASSERT_TRUE(store.flush("r", {{"v", 1}}));
  ASSERT_TRUE(store.flush("r", {{"v", 2}}));
  fs::remove(file("r.json"));
  EXPECT_EQ(store.load("r"), (Record{{"v", 1}}));
  EXPECT_TRUE(log.has("r read from its backup", LogLevel::Warn));
  ASSERT_TRUE(store.flush("r", {{"v", 3}}));
  EXPECT_EQ(store.load("r"), (Record{{"v", 3}}));
  EXPECT_EQ(Record::parse(readFile(file("r.json.bak"))), (Record{{"v", 1}}));
}

// Records that would cost the game its stack, its memory or its next save are broken ones:
// moved aside, with the backup read in their place.
TEST_F(RecordStoreTest, DeepLargeOrNonFileRecordsAreMovedAside) {
  const std::string deep = "{\"v\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::string large = "{\"v\": \"" + std::string(RecordStore::MAX_RECORD_BYTES, 'n') + "\"}";
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* why;
  };
  const Case cases[] = {
      {"nested 100000 deep", [&] { writeFile(file("r.json"), deep); }, "nested more than 64 levels deep"},
      {"65 levels", [&] { writeFile(file("r.json"), "{\"v\": " + std::string(64, '[') + std::string(64, ']') + "}"); },
       "nested more than 64 levels deep"},
      {"over the size cap", [&] { writeFile(file("r.json"), large); }, "larger than 1048576 bytes"},
      {"a folder", [&] { fs::create_directories(file("r.json")); }, "not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder());
    ASSERT_TRUE(store.flush("r", {{"v", 1}}));
    ASSERT_TRUE(store.flush("r", {{"v", 2}}));
    fs::remove_all(file("r.json"));
    c.damage();
    log.lines.clear();
    EXPECT_EQ(store.load("r"), (Record{{"v", 1}}));
    EXPECT_TRUE(log.has(c.why, LogLevel::Error));
    EXPECT_TRUE(fs::exists(file("r.json.broken-1")));
    EXPECT_FALSE(fs::exists(file("r.json")));
    ASSERT_TRUE(store.flush("r", {{"v", 3}}));
    EXPECT_EQ(store.load("r"), (Record{{"v", 3}}));
  }
  // 64 levels, the outermost object one of them, are a record like any other.
  const std::string deepest = "{\"v\": " + std::string(63, '[') + std::string(63, ']') + "}";
  writeFile(file("r.json"), deepest);
  EXPECT_EQ(store.load("r"), Record::parse(deepest));
}

TEST_F(RecordStoreTest, RecordOverTheSizeCapIsNotSaved) {
  ASSERT_TRUE(store.flush("r", {{"v", 1}}));
  log.lines.clear();
  EXPECT_FALSE(store.flush("r", {{"v", std::string(RecordStore::MAX_RECORD_BYTES, 'n')}}));
  EXPECT_TRUE(log.has("record r is larger than 1048576 bytes; not saved", LogLevel::Error));
  EXPECT_EQ(store.load("r"), (Record{{"v", 1}}));
}

TEST_F(RecordStoreTest, SavingOverBrokenRecordKeepsItAsideAndTheGoodBackup) {
  ASSERT_TRUE(store.flush("r", {{"v", 1}}));
  ASSERT_TRUE(store.flush("r", {{"v", 2}}));
  writeFile(file("r.json"), "{oops");
  ASSERT_TRUE(store.flush("r", {{"v", 3}}));
  EXPECT_EQ(readFile(file("r.json.broken-1")), "{oops");
  EXPECT_EQ(Record::parse(readFile(file("r.json.bak"))), (Record{{"v", 1}}));
  EXPECT_EQ(store.load("r"), (Record{{"v", 3}}));
}

TEST_F(RecordStoreTest, BrokenRecordAndBackupLoadEmpty) {
  fs::create_directories(folder());
  writeFile(file("r.json"), "{");
  writeFile(file("r.json.bak"), "}");
  EXPECT_TRUE(store.load("r").empty());
  EXPECT_TRUE(fs::exists(file("r.json.broken-1")));
}

TEST_F(RecordStoreTest, ClearedRecordLoadsEmptyEvenWithABackup) {
  ASSERT_TRUE(store.flush("r", {{"v", 1}}));
  ASSERT_TRUE(store.flush("r", {{"v", 2}}));
  ASSERT_TRUE(store.clear("r"));
  EXPECT_TRUE(store.load("r").empty());
  EXPECT_TRUE(RecordStore(folder()).load("r").empty());
  EXPECT_FALSE(store.clear("bad/name"));
}

TEST_F(RecordStoreTest, FailedWriteLeavesOldRecordWhole) {
  ASSERT_TRUE(store.flush("r", {{"v", 1}}));
  // A folder where the temporary file must go makes the write fail before any rename.
  fs::create_directory(file("r.json.tmp"));
  EXPECT_FALSE(store.flush("r", {{"v", 2}}));
  EXPECT_EQ(store.load("r"), (Record{{"v", 1}}));
  fs::remove(file("r.json.tmp"));
  // And a store whose folder is a plain file fails without a crash.
  writeFile(dir.path() / "plain", "x");
  RecordStore bad(dir.path() / "plain");
  EXPECT_FALSE(bad.flush("r", {{"v", 1}}));
  EXPECT_TRUE(bad.load("r").empty());
}

// A writer that died mid-save leaves its temporary file; the record is untouched by it and
// the next save succeeds.
TEST_F(RecordStoreTest, LeftoverTemporaryFileIsHarmless) {
  ASSERT_TRUE(store.flush("r", {{"v", 1}}));
  writeFile(file("r.json.tmp"), "{\"v\": 2, \"half");
  EXPECT_EQ(store.load("r"), (Record{{"v", 1}}));
  ASSERT_TRUE(store.flush("r", {{"v", 3}}));
  EXPECT_EQ(store.load("r"), (Record{{"v", 3}}));
}

// A real writer killed while some file of the store is half written: the record always
// loads as one whole version, and nothing is taken for broken.
TEST_F(RecordStoreTest, WriterKilledMidSaveLeavesAWholeRecord) {
  // As large as a record may be, so that a write takes long enough to be caught midway.
  const std::size_t PAD = RecordStore::MAX_RECORD_BYTES - 100;
  auto version = [&](int v) {
    Record r = {{"v", v}};
    r["pad"] = std::string(PAD, char('a' + v % 26));
    return r;
  };
  ASSERT_TRUE(store.flush("r", version(0)));
  // Odd rounds wait on the backup being written too, even rounds on the record itself.
  const std::vector<fs::path> recordFiles = {file("r.json"), file("r.json.tmp")};
  const std::vector<fs::path> allFiles = {file("r.json"), file("r.json.tmp"), file("r.json.bak"),
                                          file("r.json.bak.tmp")};
  // A loaded machine may miss the part-written moment in a round; the record must be whole
  // after every kill all the same, and at least one kill must land mid-write.
  int roundsCaught = 0;
  for (int round = 0; round < 6; ++round) {
    const auto& watched = round % 2 ? allFiles : recordFiles;
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      RecordStore child(folder());
      for (int v = 1;; ++v) child.flush("r", version(v));
    }
    // Wait for a moment when a file is part written, then kill the writer there.
    bool caught = false;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!caught && std::chrono::steady_clock::now() < until) {
      for (const auto& p : watched) {
        std::error_code ec;
        auto size = fs::file_size(p, ec);
        if (!ec && size > 0 && size < PAD) caught = true;
      }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    roundsCaught += caught ? 1 : 0;
    RecordStore after(folder());
    Record r = after.load("r");
    ASSERT_TRUE(r.contains("v")) << "round " << round;
    EXPECT_EQ(r, version(r["v"].get<int>())) << "round " << round;
    EXPECT_FALSE(fs::exists(file("r.json.broken-1"))) << "round " << round;
  }
  EXPECT_GT(roundsCaught, 0) << "no kill landed while a file was part written";
}

}  // namespace
