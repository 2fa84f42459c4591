#pragma once

#include <string>
#include <string_view>

#include "game/framework/singleton/TSingleton.h"

// Player-facing texts that the designers may change, by id, from the table "TextData".
class TextManager : public TSingleton<TextManager> {
  SKY_SINGLETON(TextManager)

 public:
  // The row's Zh exactly as the table holds it; "" when there is no such row (the lookup logs it).
  std::string GetTextById(std::string_view id) const;

 private:
  TextManager() = default;
};
