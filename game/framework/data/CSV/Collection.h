#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/data/CSV/Item.h"

namespace CSV {

// One CSV row: its fields in order, linked to the table's header row (the header row itself has no
// link).
class Collection {
 public:
  std::vector<Item> m_Items;
  std::shared_ptr<const Collection> m_Header;

  size_t Length() const { return m_Items.size(); }
  // Throws std::out_of_range at or beyond Length().
  const Item& operator[](size_t index) const { return m_Items.at(index); }
  // The field under the (last) header of that name; null when no header has it.
  const Item* operator[](std::string_view name) const;
  // The header texts (for the header row, its own).
  std::vector<std::string> GetHeaders() const;
};

}  // namespace CSV
