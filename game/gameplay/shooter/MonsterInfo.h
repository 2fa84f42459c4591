#pragma once

// A monster id with a count.
struct MonsterInfo {
  int id = 0;
  int count = 0;
};
