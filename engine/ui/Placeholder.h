#pragma once

#include <string_view>

#include "engine/math/Rect.h"

namespace engine {

struct Affine2D;
struct DrawContext;

// What a missing picture looks like: a framed box with the picture's name in it.
void DrawPlaceholder(DrawContext& context, const Affine2D& world, Rect rect, std::string_view name);

}  // namespace engine
