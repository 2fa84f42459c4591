#pragma once

#include "engine/core/Json.h"

// The kinds of board cells: storage cells and the firing slots whose ships shoot.
enum class GridType : int { Normal = 0, Fight = 1 };

NLOHMANN_JSON_SERIALIZE_ENUM(GridType, {{GridType::Normal, "Normal"}, {GridType::Fight, "Fight"}})
