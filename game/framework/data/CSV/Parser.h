#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "game/framework/data/CSV/Content.h"

namespace CSV {

// The game's own CSV dialect. Row 1 names the fields, row 2 gives their types (int, uint, long, float,
// bool, string in any letter case, or the full names System.Int32 ... System.String), row 3 explains
// them for the designers, and every further row is data. Separators and line feeds inside double
// quotes belong to the field; a field loses one enclosing quote at each end and nothing else is
// unescaped ("" stays two quotes).
//
// Throws TableLoadError for a type that names no type, a data row with more fields than the type row,
// and a value that does not parse as its column's type.
class Parser {
 public:
  enum class CollectionType { Data = 0, Header = 1, Type = 2, Explain = 3 };

  static Content Run(std::string_view text, char separator);
  // Splits the text into rows and converts each.
  static Content DoContent(std::string_view text, char separator);
  // Splits one row, text[beginPos, endPos), into fields. `rowNumber` (from 1) names the row in errors.
  static Collection DoCollection(std::string_view text, char separator, size_t beginPos, size_t endPos,
                                 std::shared_ptr<const Collection> headerCollection, CollectionType collectionType,
                                 const Collection* typeCollection, size_t rowNumber = 0);
};

}  // namespace CSV
