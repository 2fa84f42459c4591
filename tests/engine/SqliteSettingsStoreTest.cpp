// The SQLite settings store: what it keeps, when it commits, file rights, and surviving SIGKILL.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <random>

#include "engine/core/Engine.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SettingsStore;
using engine::SqliteSettingsStore;

// Checks the settings store by opening its file again and comparing what comes back. A second
// store on the same path serves as an outside reader that sees only committed values, while the
// writer keeps its changes in memory until a save. The last test forks CrashChild, which reports
// each saved frame through a pipe, kills it and compares the file with the last report. OpenOrFail
// records a failed open but still returns the null pointer, so a caller that must stop there needs
// its own assertion.
std::unique_ptr<SqliteSettingsStore> OpenOrFail(const std::filesystem::path& file) {
  std::string error;
  auto store = SqliteSettingsStore::Open(file, error);
  EXPECT_TRUE(store) << error;
  return store;
}

// The mask drops the file type bits and leaves the permissions to compare with 0600. The struct
// starts zeroed, so a failed stat yields 0.
mode_t ModeOf(const std::filesystem::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  skytest::TempDir dir_;
  // Built from dir_, which must stay declared above it because members are initialised in
  // declaration order.
  std::filesystem::path file_ = dir_.Path() / "settings.db";
};

TEST_F(SqliteSettingsStoreTest, EveryKindSurvivesReopenExactly) {
  // The explicit length keeps all four bytes; without it the string would end at the zero byte and
  // hold just "a".
  const std::string binary("a\0b\xff", 4);
  {
    auto store = OpenOrFail(file_);
    store->SetInt("MaxLevel", 7);
    store->SetInt("Min", INT32_MIN);
    store->SetFloat("Volume", 0.1f);
    // The smallest normal float. It and 0.1f are compared exactly below, so a lossy trip through
    // decimal text would fail.
    store->SetFloat("Tiny", 1.17549435e-38f);
    store->SetString("Name", "飞船");
    store->SetString("Empty", "");
    store->SetString("Bytes", binary);
    store->SetString("Gone", "x");
    store->Delete("Gone");
    store->SetInt("Retyped", 1);
    // The later write must replace both the value and its kind, leaving one entry for the key.
    store->SetString("Retyped", "now text");
    store->Save();
  }
  auto store = OpenOrFail(file_);
  EXPECT_EQ(store->GetInt("MaxLevel"), 7);
  EXPECT_EQ(store->GetInt("Min"), INT32_MIN);
  EXPECT_EQ(store->KindOf("Volume"), SettingsStore::Kind::Float);
  EXPECT_EQ(store->GetFloat("Volume"), 0.1f);
  EXPECT_EQ(store->GetFloat("Tiny"), 1.17549435e-38f);
  EXPECT_EQ(store->GetString("Name"), "飞船");
  EXPECT_TRUE(store->Has("Empty"));
  EXPECT_EQ(store->KindOf("Empty"), SettingsStore::Kind::String);
  EXPECT_EQ(store->GetString("Bytes"), binary);
  EXPECT_FALSE(store->Has("Gone"));
  EXPECT_EQ(store->KindOf("Retyped"), SettingsStore::Kind::String);
  EXPECT_EQ(store->GetString("Retyped"), "now text");
  // Ten names were set up to here less "Gone", with "Retyped" counted once.
  EXPECT_EQ(store->Keys().size(), 8u);
}

TEST_F(SqliteSettingsStoreTest, WritesAreReadFromMemoryAndReachTheFileOnlyOnSave) {
  auto writer = OpenOrFail(file_);
  writer->SetInt("Coin", 5);
  writer->SetString("GridInfo", "[]");
  EXPECT_EQ(writer->GetInt("Coin"), 5);
  EXPECT_EQ(writer->PendingCount(), 2u);
  EXPECT_FALSE(OpenOrFail(file_)->Has("Coin"));  // another reader sees only committed state

  writer->Save();
  EXPECT_EQ(writer->PendingCount(), 0u);
  EXPECT_EQ(OpenOrFail(file_)->GetInt("Coin"), 5);

  // The wipe also waits for Save, so a reader still finds Coin. "After" is written later and must
  // outlive it, which fails if the wipe is applied last.
  writer->DeleteAll();
  writer->SetInt("After", 1);
  EXPECT_EQ(OpenOrFail(file_)->GetInt("Coin"), 5);
  writer->Save();
  auto reader = OpenOrFail(file_);
  EXPECT_FALSE(reader->Has("Coin"));
  EXPECT_FALSE(reader->Has("GridInfo"));
  EXPECT_EQ(reader->GetInt("After"), 1);
}

TEST_F(SqliteSettingsStoreTest, FilesAreOwnerOnly) {
  auto store = OpenOrFail(file_);
  store->SetInt("k", 1);
  store->Save();
  // SQLite keeps its write-ahead log and shared memory in these side files, and the log holds
  // settings too. They are checked while the store is open because closing the last connection
  // normally removes them.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    auto p = std::filesystem::path(file_.string() + suffix);
    ASSERT_TRUE(std::filesystem::exists(p)) << p;
    EXPECT_EQ(ModeOf(p), 0600u) << p;
  }
  store.reset();

  // An older file left readable by others is tightened when opened.
  ::chmod(file_.c_str(), 0644);
  store = OpenOrFail(file_);
  EXPECT_EQ(ModeOf(file_), 0600u);
  EXPECT_EQ(store->GetInt("k"), 1);
}

TEST_F(SqliteSettingsStoreTest, UnusableFilesAreReportedNotOverwritten) {
  std::string error;
  EXPECT_FALSE(SqliteSettingsStore::Open(dir_.Path() / "missing" / "settings.db", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;

  // The temporary stream closes at the end of this statement, so the text is on file before Open
  // reads it.
  std::ofstream(file_) << "this is not a database, and it is the player's";
  // Cleared so that the message from the first open cannot satisfy the check below.
  error.clear();
  EXPECT_FALSE(SqliteSettingsStore::Open(file_, error));
  EXPECT_FALSE(error.empty());
  std::ifstream in(file_);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "this is not a database, and it is the player's");
}

TEST_F(SqliteSettingsStoreTest, TheEngineCommitsEachFrameAtPauseAndAtQuit) {
  // The engine shares this store and the test never calls Save, so every value a fresh open finds
  // was committed by Tick, SetAppPaused or Quit.
  auto store = std::shared_ptr<SqliteSettingsStore>(OpenOrFail(file_));
  engine::EngineConfig config;
  config.settings = store;
  engine::Engine eng(std::move(config));
  store->SetInt("Frame", 1);
  eng.Tick(1.0f / 60);
  EXPECT_EQ(OpenOrFail(file_)->GetInt("Frame"), 1);
  store->SetInt("Paused", 1);
  eng.SetAppPaused(true);
  EXPECT_EQ(OpenOrFail(file_)->GetInt("Paused"), 1);
  store->SetInt("Quit", 1);
  eng.Quit();
  EXPECT_EQ(OpenOrFail(file_)->GetInt("Quit"), 1);
}

// One frame of the child: every key takes the frame number, "Odd" exists on odd frames only, then
// the frame is saved and reported on the pipe.
[[noreturn]] void CrashChild(const std::filesystem::path& file, int reportFd) {
  std::string error;
  auto store = SqliteSettingsStore::Open(file, error);
  // _exit skips the exit handlers and static destructors the child inherited from the test
  // process. Codes 3 and 4 tell a failed open from a failed report.
  if (!store) _exit(3);
  // Goes on from the saved frame; a new file has no "Frame" and must read as 0, making the first
  // frame 1.
  for (int32_t frame = store->GetInt("Frame") + 1;; ++frame) {
    // All keys carry the same number, so a save that was only partly applied shows up as a
    // mixture.
    for (int k = 0; k < 40; ++k) store->SetInt("k" + std::to_string(k), frame);
    store->SetString("Text", std::string(static_cast<size_t>(frame % 300), 'x') + std::to_string(frame));
    store->SetFloat("Half", static_cast<float>(frame) / 2);
    if (frame % 2) {
      store->SetInt("Odd", frame);
    } else {
      store->Delete("Odd");
    }
    store->SetInt("Frame", frame);
    store->Save();
    // Sent only after Save returns, so a number in the pipe stands for a completed commit. Pipe
    // writes this small are atomic, so a kill cannot leave half a number.
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(4);
  }
}

TEST_F(SqliteSettingsStoreTest, SurvivesSigkillAtRandomMomentsWithoutLosingACompletedFrame) {
  // The fixed seed repeats the frame counts and delays, though where the kill lands still depends
  // on timing.
  std::mt19937 rng(20240611);
  int32_t lastReported = 0;
  for (int round = 0; round < 20; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The parent has no store open here, since the one below closes at the end of each round. An
    // SQLite connection must not be carried across fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      CrashChild(file_, fds[1]);
    }
    // While the parent held a write end, the draining read after the kill would never see the end
    // of the pipe and would hang.
    close(fds[1]);
    // Let the child complete a random number of frames, then kill it wherever it is by then.
    const int frames = std::uniform_int_distribution<int>(1, 40)(rng);
    for (int i = 0; i < frames; ++i) {
      int32_t frame = 0;
      ASSERT_EQ(read(fds[0], &frame, sizeof frame), static_cast<ssize_t>(sizeof frame)) << "round " << round;
      ASSERT_EQ(frame, lastReported + 1);
      lastReported = frame;
    }
    // A random short delay moves the kill to different points within a frame. The empty asm
    // statement keeps the loop from being optimised away.
    for (int spin = std::uniform_int_distribution<int>(0, 200000)(rng); spin > 0; --spin) asm volatile("");
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False if the child left through _exit, so a failed open or report is not taken for a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " status " << status;
    // Frames the child finished after our last read but before the kill count as completed too.
    for (int32_t frame; read(fds[0], &frame, sizeof frame) == sizeof frame;) lastReported = frame;
    close(fds[0]);

    auto store = OpenOrFail(file_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->CheckIntegrity(), "ok") << "round " << round;
    const int32_t frame = store->GetInt("Frame");
    // Nothing older than the last completed frame is lost; at most the frame being saved is added.
    ASSERT_GE(frame, lastReported) << "round " << round;
    // The kill can fall between the commit and its report: after a last report of 12 the file may
    // hold 12 or 13.
    ASSERT_LE(frame, lastReported + 1) << "round " << round;
    for (int k = 0; k < 40; ++k) ASSERT_EQ(store->GetInt("k" + std::to_string(k)), frame) << "round " << round;
    EXPECT_EQ(store->GetString("Text"), std::string(static_cast<size_t>(frame % 300), 'x') + std::to_string(frame));
    EXPECT_EQ(store->GetFloat("Half"), static_cast<float>(frame) / 2);
    // Covers a delete in the same commit as the writes: present after frame 13, absent after frame
    // 14.
    EXPECT_EQ(store->Has("Odd"), frame % 2 == 1);
    // A frame committed but not reported counts as done, because the next child starts from it and
    // first reports the one after.
    lastReported = frame;
  }
}

}  // namespace
