// Resource paths: the game's own paths resolve under the root; anything else is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/support/TempDir.h"

namespace {

// Checks which resource paths are accepted and how a Resources object reports the others. A table
// of paths, each with its expected verdict, runs through IsSafePath without touching the disk; a
// second test loads real files from a temporary root and counts the error lines in a captured log.
struct PathCase {
  const char* path;
  bool safe;
};

// GoogleTest finds this by argument type and uses it to show the parameter. The quotes keep the
// empty path visible.
void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class ResourcePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResourcePathTest, SafePaths) { EXPECT_EQ(engine::Resources::IsSafePath(GetParam().path), GetParam().safe); }

INSTANTIATE_TEST_SUITE_P(Paths, ResourcePathTest,
                         ::testing::Values(PathCase{"JSON/ShipData", true}, PathCase{"Altas/Ships/Ship10001", true},
                                           PathCase{"Prefabs/Dialogs/ShopDlg", true}, PathCase{"", false},
                                           PathCase{"../secret", false}, PathCase{"JSON/../../etc/passwd", false},
                                           PathCase{"/etc/passwd", false}, PathCase{"C:/Windows", false},
                                           PathCase{"c:evil", false}, PathCase{"JSON\\ShipData", false},
                                           PathCase{"\\\\server\\share", false}));

TEST(ResourcesTest, ResolvesWithExtensionsAndRefusesWithOneLine) {
  // A setting shared by the whole process, so it is turned back on at the end of the test.
  engine::Log::SetConsoleEnabled(false);
  engine::CaptureLogSink log;
  skytest::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "JSON");
  std::ofstream(dir.Path() / "JSON" / "ShipData.json") << "{}";
  // A real file sits just above the root, exactly where ../outside would lead. Its refusal
  // therefore cannot be mistaken for a file that is merely absent.
  std::ofstream(dir.Path().parent_path() / "outside.json") << "{}";
  engine::Resources res(dir.Path());

  EXPECT_EQ(res.LoadText("JSON/ShipData").value_or("?"), "{}");
  EXPECT_TRUE(res.Exists("JSON/ShipData", {".json"}));
  EXPECT_FALSE(res.LoadText("JSON/Missing").has_value());
  // A path that is allowed but has no file gets its own message, distinct from a refusal.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "resource not found: \"JSON/Missing\""), 1);
  EXPECT_FALSE(res.LoadText("../outside").has_value());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "resource path refused: \"../outside\""), 1);
  EXPECT_FALSE(res.LoadBytes("/etc/hostname").has_value());
  // Counts both refusals by the shared word: ../outside and /etc/hostname. The missing file above
  // must not add to it.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "refused"), 2);
  engine::Log::SetConsoleEnabled(true);
}

}  // namespace
