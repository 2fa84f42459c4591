/*
 * Finds a row's fields by header name and lists the header texts, using the row's link to its
 * header.
 */
#include "game/framework/data/CSV/Collection.h"

namespace CSV {

const Item* Collection::operator[](std::string_view name) const {
  if (!m_Header) return nullptr;
  // Searching from the right makes the last of several equal names win. A row too short for that
  // column gives null.
  for (size_t i = m_Header->Length(); i-- > 0;) {
    const auto* text = std::get_if<std::string>(&m_Header->m_Items[i].m_Object);
    if (text && *text == name) return i < m_Items.size() ? &m_Items[i] : nullptr;
  }
  return nullptr;
}

std::vector<std::string> Collection::GetHeaders() const {
  const Collection& header = m_Header ? *m_Header : *this;
  std::vector<std::string> names;
  names.reserve(header.Length());
  for (const Item& item : header.m_Items) {
    const auto* text = std::get_if<std::string>(&item.m_Object);
    // An item that is not text becomes an empty name, so positions still match the columns.
    names.push_back(text ? *text : std::string());
  }
  return names;
}

}  // namespace CSV
