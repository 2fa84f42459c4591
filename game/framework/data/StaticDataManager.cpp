/*
 * Keeps table loading to a single run, reads CSV resources into parsed content and hands out whole
 * tables by name.
 */
#include "game/framework/data/StaticDataManager.h"

#include <stdexcept>

#include "game/framework/data/CSV/Parser.h"
#include "game/framework/resource/ResourceManage.h"

bool StaticDataManager::Init() {
  // A second clear would destroy tables whose rows callers may still point to.
  if (inited) return false;
  _dictStaticData.clear();
  tablePath.clear();
  inited = true;
  return true;
}

CSV::Content StaticDataManager::LoadCSV(std::string_view path) {
  auto text = ResourceManage::Load<std::string>(path);
  // A missing resource must stop here, since the next line dereferences the text.
  if (!text) throw TableLoadError(fmt::format("{}: no table data", JsonParser::TableName(path)));
  return CSV::Parser::Run(*text, ',');
}

const DataTable<int>& StaticDataManager::getDict(std::string_view tableName) const {
  auto it = _dictStaticData.find(std::string(tableName));
  // The result is a reference, so a missing table can't be answered with null as in getDictData.
  if (it == _dictStaticData.end()) throw std::out_of_range("no table " + std::string(tableName));
  return *it->second;
}

const DataTable<std::string>& StaticDataManager::getDictWithStringId(std::string_view tableName) const {
  auto it = _dictStaticDataWithStringId.find(std::string(tableName));
  if (it == _dictStaticDataWithStringId.end()) throw std::out_of_range("no table " + std::string(tableName));
  return *it->second;
}
