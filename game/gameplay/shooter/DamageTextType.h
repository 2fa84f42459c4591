#pragma once

// Who dealt a hit; each kind has its own font and animation.
enum class DamageTextType { Cannon = 0, FighterNormal = 1, FighterCrital = 2 };
