#pragma once

#include <string>

#include "engine/core/Json.h"

// The toast block of a lucky-draw reply: a picture, a title and a line under it.
struct Toast {
  std::string image;
  std::string title;
  std::string sub_title;

  bool operator==(const Toast&) const = default;
};

void to_json(engine::Json& j, const Toast& toast);
// A missing or null member stays empty; a member of another kind throws.
void from_json(const engine::Json& j, Toast& toast);
