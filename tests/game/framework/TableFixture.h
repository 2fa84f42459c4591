/*
 * Fills the test's resource folder with a full set of table files, so code that reads a table the
 * test does not care about still finds an empty JSON object there.
 */
#pragma once

#include <map>
#include <string>

#include "tests/support/GameFixture.h"

namespace skytest {

// Writes the game's 21 JSON tables into the test's resource folder: "{}" unless the test gives rows.
class TableFixture : public GameFixture {
 protected:
  void WriteTables(const std::map<std::string, std::string>& tables) {
    static const char* const kAll[] = {
        "BattleshipData", "BuffData",         "FreeturntableData", "ItemData", "GiftboxData", "AdgiftboxData",
        "LevelData",      "MonsterData",      "OtherData",         "RedData",  "ShopData",    "SigninData",
        "SkillData",      "TaskData",         "SoundData",         "TextData", "RoleData",    "RolebuffData",
        "ActivityData",   "RolebuffinfoData", "RedcointaskData"};
    // Goes through the fixed list, not the map: a key in `tables` that is not one of these names
    // is ignored without an error.
    for (const char* name : kAll) {
      auto it = tables.find(name);
      WriteResource(std::string("JSON/") + name + ".json", it == tables.end() ? "{}" : it->second);
    }
  }
};

}  // namespace skytest
