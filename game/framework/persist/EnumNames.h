#pragma once

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Json.h"

// An enumeration whose member names reach the settings store (as JSON member names or as keys) lists
// its members once, next to its declaration, through a function found by argument-dependent lookup:
//
//   enum class FighterSkillType : int { Crazy = 1001, ... };
//   constexpr std::array<EnumMember<FighterSkillType>, 4> EnumMembers(FighterSkillType) { return {{...}}; }
//
// A map keyed by such an enumeration is written as a JSON object whose member names are the
// enumeration's member names ({"Crazy":0,"Twin":0}), and read back only from that form.
template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumMembers(e);
};

// The member's name; empty for a value that is not a member.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (const EnumMember<E>& member : EnumMembers(E{}))
    if (member.value == value) return member.name;
  return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumMember<E>& member : EnumMembers(E{}))
    if (member.name == name) return member.value;
  return std::nullopt;
}

namespace nlohmann {

template <NamedEnum E, class V>
struct adl_serializer<std::map<E, V>> {
  template <class Json>
  static void to_json(Json& j, const std::map<E, V>& map) {
    j = Json::object();
    for (const auto& [key, value] : map) {
      const std::string_view name = NameOf(key);
      if (name.empty())
        throw std::invalid_argument("no member name for the key " + std::to_string(static_cast<long long>(key)));
      j[std::string(name)] = value;
    }
  }

  // Throws for anything but an object of member names.
  template <class Json>
  static void from_json(const Json& j, std::map<E, V>& map) {
    if (!j.is_object()) throw std::invalid_argument("a map keyed by names must be a JSON object");
    map.clear();
    for (const auto& member : j.items()) {
      const std::optional<E> key = EnumFromName<E>(member.key());
      if (!key) throw std::invalid_argument("\"" + member.key() + "\" is not a member name");
      map[*key] = member.value().template get<V>();
    }
  }
};

}  // namespace nlohmann
