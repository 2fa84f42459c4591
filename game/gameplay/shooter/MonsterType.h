#pragma once

// What kind of monster a row makes; the battle reads the row's `Boss` column instead.
enum class MonsterType { Normal = 0, Boss = 1 };
