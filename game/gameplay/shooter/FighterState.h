#pragma once

// The hero's state machine: at its idle point, looking for a target, flying to it, or hitting it.
enum class FighterState : int { Idle = 0, Search = 1, MoveToTarget = 2, Fight = 3 };
