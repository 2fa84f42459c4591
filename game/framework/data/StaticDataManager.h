#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/framework/data/CSV/Content.h"
#include "game/framework/data/DataParser.h"
#include "game/framework/data/DataTable.h"
#include "game/framework/data/JsonParser.h"
#include "game/framework/data/TableLoadError.h"

// A read-only store of design tables: rows by table name and id, and by row type and id. Tables come
// from the resources "JSON/<name>" and "CSV/<name>"; a table's name is its resource name without the
// folder. Each row type names itself in `kTypeName`.
//
// A derived manager loads its tables from its constructor through `Init`. Loading fails with
// TableLoadError, which reaches the code that asked for the manager; lookups never fail (they log and
// answer null). Rows live as long as the manager.
class StaticDataManager {
 public:
  virtual ~StaticDataManager() = default;
  StaticDataManager(const StaticDataManager&) = delete;
  StaticDataManager& operator=(const StaticDataManager&) = delete;

  // The first call clears the int-keyed registrations and answers true; later calls answer false and
  // do nothing. Derived managers load their tables only when it answered true.
  virtual bool Init();

  template <class T>
  void LoadJson(std::string_view pathID) {
    Register(_dictStaticData, tablePath, pathID, std::type_index(typeid(T)),
             JsonParser::ParserJSON<T>(std::string(kJsonFolder) + std::string(pathID)));
  }
  template <class T>
  void LoadJsonWithStringId(std::string_view pathID) {
    Register(_dictStaticDataWithStringId, tablePathWithStringId, pathID, std::type_index(typeid(T)),
             JsonParser::ParserJSONWithStringId<T>(std::string(kJsonFolder) + std::string(pathID)));
  }
  template <class T>
  void LoadCSV(std::string_view pathID) {
    Register(_dictStaticData, tablePath, pathID, std::type_index(typeid(T)), ParseCsvTable<T>(pathID));
  }
  // Like LoadCSV, but registers only the table's name, so that several tables of one row type can be
  // read by name.
  template <class T>
  void LoadCSVMul(std::string_view pathID) {
    Register(_dictStaticData, tablePath, pathID, std::nullopt, ParseCsvTable<T>(pathID));
  }
  // The text resource at `path` parsed as CSV with the separator ",".
  static CSV::Content LoadCSV(std::string_view path);

  // The table of that name; throws std::out_of_range when no such table is loaded.
  const DataTable<int>& getDict(std::string_view tableName) const;
  const DataTable<std::string>& getDictWithStringId(std::string_view tableName) const;
  // T's table; a view that tests false when T has none.
  template <class T>
  TableView<int, T> getDict() const {
    return TableView<int, T>(FindTable(_dictStaticData, tablePath, typeid(T)));
  }
  template <class T>
  TableView<std::string, T> getDictWithStringId() const {
    return TableView<std::string, T>(FindTable(_dictStaticDataWithStringId, tablePathWithStringId, typeid(T)));
  }

  // One row, or null: "找不到表：" and T's name when T has no table; "找不到表：" + table + "中的key："
  // + id when the row is missing and `warning` is set.
  template <class T>
  const T* getDictData(int id, bool warning = true) const {
    auto name = tablePath.find(std::type_index(typeid(T)));
    if (name == tablePath.end()) return MissingTable<T>();
    if (const StaticData* row = _dictStaticData.at(name->second)->Find(id)) return static_cast<const T*>(row);
    if (warning) engine::Log::Warning("找不到表：" + name->second + "中的key：" + std::to_string(id));
    return nullptr;
  }
  // One row of a string-keyed table; a missing row is always logged, as an error.
  template <class T>
  const T* getDictData(std::string_view id) const {
    auto name = tablePathWithStringId.find(std::type_index(typeid(T)));
    if (name == tablePathWithStringId.end()) return MissingTable<T>();
    if (const StaticData* row = _dictStaticDataWithStringId.at(name->second)->Find(id)) {
      return static_cast<const T*>(row);
    }
    engine::Log::Error("找不到表：" + name->second + "中的key：" + std::string(id));
    return nullptr;
  }

 protected:
  StaticDataManager() = default;

  static constexpr std::string_view kJsonFolder = "JSON/";
  static constexpr std::string_view kCsvFolder = "CSV/";

  template <class Key>
  using Tables = std::unordered_map<std::string, std::unique_ptr<DataTable<Key>>>;

  Tables<int> _dictStaticData;
  Tables<std::string> _dictStaticDataWithStringId;
  std::unordered_map<std::type_index, std::string> tablePath;
  std::unordered_map<std::type_index, std::string> tablePathWithStringId;
  bool inited = false;

 private:
  template <class T>
  static DataTable<int> ParseCsvTable(std::string_view pathID) {
    const std::string path = std::string(kCsvFolder) + std::string(pathID);
    try {
      return DataParser::ParseCSVToDict<T>(LoadCSV(path));
    } catch (const TableLoadError& e) {
      throw TableLoadError(fmt::format("{}: {}", pathID, e.what()));
    }
  }

  template <class Key>
  static void Register(Tables<Key>& tables, std::unordered_map<std::type_index, std::string>& types,
                       std::string_view name, std::optional<std::type_index> type, DataTable<Key> table) {
    if (tables.contains(std::string(name))) throw TableLoadError(fmt::format("{}: the table is loaded twice", name));
    if (type && types.contains(*type)) {
      throw TableLoadError(fmt::format("{}: its row type already has the table {}", name, types.at(*type)));
    }
    tables.emplace(std::string(name), std::make_unique<DataTable<Key>>(std::move(table)));
    if (type) types.emplace(*type, std::string(name));
  }

  template <class Key>
  static const DataTable<Key>* FindTable(const Tables<Key>& tables,
                                         const std::unordered_map<std::type_index, std::string>& types,
                                         const std::type_info& type) {
    auto name = types.find(std::type_index(type));
    return name == types.end() ? nullptr : tables.at(name->second).get();
  }

  template <class T>
  static const T* MissingTable() {
    engine::Log::Warning("找不到表：" + std::string(T::kTypeName));
    return nullptr;
  }
};
