// The app-private file area: owner-only, confined to its folder, atomic writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/PrivateFileArea.h"
#include "tests/support/TempDir.h"

namespace {

// Exercises a private file area opened inside a fresh temporary folder: one test writes, reads,
// appends and removes files while checking their permission bits, the other feeds it names that
// lead outside. ModeOf supplies those bits by calling stat and keeping the low nine, so the file
// type does not disturb a comparison with 0700 or 0600. Both tests stop at once when Open fails,
// because the lines after it dereference the area.
mode_t ModeOf(const std::filesystem::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

TEST(PrivateFileAreaTest, FilesAndFoldersAreOwnerOnlyAndRoundTrip) {
  skytest::TempDir dir;
  std::string error;
  auto area = engine::PrivateFileArea::Open(dir.Path() / "files", error);
  ASSERT_TRUE(area) << error;
  EXPECT_EQ(ModeOf(area->Root()), 0700u);

  // The length 13 is passed because the data holds a zero byte: eight bytes, the zero, then four
  // letters. Without it the string would end at the zero.
  const std::string png("\x89PNG\r\n\x1a\n\0data", 13);
  ASSERT_TRUE(area->Write("ImageCache/-12345", png));
  EXPECT_EQ(area->Read("ImageCache/-12345"), png);
  EXPECT_EQ(ModeOf(area->Root() / "ImageCache"), 0700u);
  EXPECT_EQ(ModeOf(area->Root() / "ImageCache/-12345"), 0600u);
  ASSERT_TRUE(area->Write("ImageCache/-12345", "new"));  // replaced whole
  EXPECT_EQ(area->Read("ImageCache/-12345"), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(area->Root() / "ImageCache"), {}), 1);  // no temp left

  ASSERT_TRUE(area->Append("logs/2024-01-02-corvel.log", "a\n"));
  ASSERT_TRUE(area->Append("logs/2024-01-02-corvel.log", "b\n"));
  EXPECT_EQ(area->Read("logs/2024-01-02-corvel.log"), "a\nb\n");
  EXPECT_EQ(ModeOf(area->Root() / "logs/2024-01-02-corvel.log"), 0600u);

  EXPECT_TRUE(area->Remove("ImageCache/-12345"));
  EXPECT_FALSE(area->Exists("ImageCache/-12345"));
  EXPECT_EQ(area->Read("missing"), std::nullopt);
}

TEST(PrivateFileAreaTest, PathsOutsideTheAreaAreRefused) {
  skytest::TempDir dir;
  std::string error;
  auto area = engine::PrivateFileArea::Open(dir.Path() / "files", error);
  ASSERT_TRUE(area) << error;
  // Going one folder down and two up, ImageCache/../../escape lands in the same place as
  // ../escape: beside the area's root, where the check after the loop looks.
  for (const char* bad : {"../escape", "ImageCache/../../escape", "/etc/passwd", "C:/x", "a\\b", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(area->PathOf(bad));
    EXPECT_FALSE(area->Write(bad, "x"));
    EXPECT_FALSE(area->Read(bad));
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escape"));
  // A symbolic link planted inside is not followed out.
  std::filesystem::create_symlink(dir.Path(), area->Root() / "link");
  EXPECT_FALSE(area->Write("link/escape", "x"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escape"));
}

}  // namespace
