#pragma once

#include "engine/core/Json.h"

// Where an action button fires its action: at the dialog on top, or at the game state.
enum class ActionType { Dialog = 0, Game = 1 };

NLOHMANN_JSON_SERIALIZE_ENUM(ActionType, {{ActionType::Dialog, "Dialog"}, {ActionType::Game, "Game"}})
