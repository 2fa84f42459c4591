#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/math/BigInteger.h"
#include "game/framework/math/BigIntegerUtils.h"

// The last few results of a pure function, for what the battle works out again at every hit (a
// ship's power, the text of a damage): big-number products and decimal texts are costly, their
// arguments rarely change.
template <class Key, class Value, size_t N = 8>
class RecentResults {
 public:
  template <class Compute>
  const Value& Get(const Key& key, Compute&& compute) {
    return Find([&](const Key& k) { return k == key; }, [&] { return key; }, compute);
  }

  // As Get, for a key that is costly to build: `matches` recognises it, `makeKey` builds it on a miss.
  template <class Matches, class MakeKey, class Compute>
  const Value& Find(Matches&& matches, MakeKey&& makeKey, Compute&& compute) {
    for (const Entry& e : entries_) {
      if (e.used && matches(e.key)) return e.value;
    }
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % N;
    e.key = makeKey();
    e.value = compute();
    e.used = true;
    return e.value;
  }

 private:
  struct Entry {
    Key key{};
    Value value{};
    bool used = false;
  };
  std::array<Entry, N> entries_{};
  size_t next_ = 0;
};

// The last few products of a big number and a factor (`BigIntegerUtils::Multiply`): a ship's attack
// raised by the tech, a monster's HP raised by its level.
class RecentProducts {
 public:
  const engine::BigInteger& Multiply(const engine::BigInteger& value, float factor) {
    return results_.Find([&](const Key& k) { return k.second == factor && k.first == value; },
                         [&] {
                           return Key{value, factor};
                         },
                         [&] { return BigIntegerUtils::Multiply(value, factor); });
  }

 private:
  using Key = std::pair<engine::BigInteger, float>;
  RecentResults<Key, engine::BigInteger> results_;
};
