/*
 * Creates a uniquely named folder and removes it without throwing.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace skytest {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "skyhull-test-XXXXXX").string();
  // Fills in the X's in place, so the path is stored afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace skytest
