#pragma once

#include "engine/core/Json.h"

// What a board item is; carried for the scene, no rule reads it.
enum class ItemType : int { Canon = 0, Chest = 1, Gift = 2 };

NLOHMANN_JSON_SERIALIZE_ENUM(ItemType,
                             {{ItemType::Canon, "Canon"}, {ItemType::Chest, "Chest"}, {ItemType::Gift, "Gift"}})
