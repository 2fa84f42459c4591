#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/framework/data/CSV/Collection.h"

namespace CSV {

// A parsed CSV table: the header (field names), type and explanation rows, and the data rows.
class Content {
 public:
  std::vector<Collection> m_Collections;
  std::shared_ptr<const Collection> _headerCollection;
  std::shared_ptr<const Collection> _typeCollection;
  std::shared_ptr<const Collection> _explainCollection;
  // The file row number (from 1, the header being row 1) of each data row, for error messages.
  std::vector<size_t> rowNumbers;

  size_t Length() const { return m_Collections.size(); }
  // Throws std::out_of_range at or beyond Length().
  const Collection& operator[](size_t index) const { return m_Collections.at(index); }
};

}  // namespace CSV
