#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/framework/data/StaticData.h"

// The rows of one table in the order of the file, found by id (int or string).
template <class Key>
class DataTable {
 public:
  using LookupKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
  struct Entry {
    Key id;
    std::unique_ptr<StaticData> row;
  };

  // False (and nothing added) when the id is already there.
  bool Add(Key id, std::unique_ptr<StaticData> row) {
    if (index_.find(LookupKey(id)) != index_.end()) return false;
    index_.emplace(id, entries_.size());
    entries_.push_back({std::move(id), std::move(row)});
    return true;
  }

  const StaticData* Find(LookupKey id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : entries_[it->second].row.get();
  }
  const std::vector<Entry>& Entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(LookupKey k) const { return std::hash<LookupKey>{}(k); }
  };

  std::vector<Entry> entries_;
  std::unordered_map<Key, size_t, Hash, std::equal_to<>> index_;
};

// A typed view of a table of T rows: iterates the rows as `const T&` in table order. A default view
// stands for "no such table" and tests false.
template <class Key, class T>
class TableView {
 public:
  using LookupKey = typename DataTable<Key>::LookupKey;

  class Iterator {
   public:
    using Base = typename std::vector<typename DataTable<Key>::Entry>::const_iterator;
    explicit Iterator(Base it) : it_(it) {}
    const T& operator*() const { return static_cast<const T&>(*it_->row); }
    const T* operator->() const { return &**this; }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const Iterator& o) const { return it_ == o.it_; }

   private:
    Base it_;
  };

  TableView() = default;
  explicit TableView(const DataTable<Key>* table) : table_(table) {}

  explicit operator bool() const { return table_ != nullptr; }
  size_t size() const { return table_ ? table_->size() : 0; }
  bool empty() const { return size() == 0; }
  const T* Find(LookupKey id) const { return table_ ? static_cast<const T*>(table_->Find(id)) : nullptr; }
  Iterator begin() const { return Iterator(table_ ? table_->Entries().begin() : Empty().begin()); }
  Iterator end() const { return Iterator(table_ ? table_->Entries().end() : Empty().end()); }

 private:
  static const std::vector<typename DataTable<Key>::Entry>& Empty() {
    static const std::vector<typename DataTable<Key>::Entry> empty;
    return empty;
  }

  const DataTable<Key>* table_ = nullptr;
};
