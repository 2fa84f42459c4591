#pragma once

#include <stdexcept>

// A table that cannot be loaded (missing file, malformed text, a bad cell). The message names the
// table and, for a bad cell, its row and column.
class TableLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
