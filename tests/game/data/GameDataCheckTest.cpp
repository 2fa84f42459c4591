// The designers' tables as committed under resources/: their layout and every cross-reference the game
// relies on. Reads the files directly (no loader), so a broken table is caught even before it is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Checks the committed data tables straight from the resource directory that ResourceRoot gives.
// Layouts lists the JSON tables with their columns and so decides which ones Table parses; that
// happens once, on first use, and the tests share the result through Table, Row and Rows. One test
// compares the rows with their layouts. The others follow references between tables, to picture
// and sound files and to ids the game reads, and they take the column types for granted. The
// experiment table is CSV and goes through ParseGameCsv instead.
fs::path ResourceRoot() { return engine::Resources::DefaultRoot(); }

// Binary mode keeps carriage returns as they are in the file, which ParseGameCsv has to deal with.
// A file that cannot be opened gives an empty string: Json::parse then throws, and the CSV reader
// returns no rows.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// ---------------------------------------------------------------------------------------------------------
// Layouts: every table is one object of rows keyed by the row's id, each row holding exactly these columns.

enum class Kind { Int, Long, Bool, Float, String, BigInteger, IntMap };

// One expected column: its exact name in the JSON row and the kind of value that CheckCell accepts
// for it.
struct Column {
  const char* name;
  Kind kind;
};

// The expected shape of one table. The order of the columns counts, because rows are compared with
// them position by position.
struct Layout {
  const char* table;
  const char* key;  // the column whose value is the row's member name
  bool stringKey;
  std::vector<Column> columns;
};

// Built once and returned by reference. Table loads just the tables named here, so a table without
// an entry reads as null in the other tests, and a column added to a JSON file must be added here
// at the same position.
const std::vector<Layout>& Layouts() {
  using K = Kind;
  // The normal and the big gift box roll from bands of the same shape.
  static const std::vector<Column> giftBand = {
      {"Id", K::Int}, {"TopShipLevelMin", K::Int}, {"TopShipLevelMax", K::Int}, {"Money", K::Int}, {"Weight", K::Int}};
  // Most tables are keyed by "Id", but RoleData uses "Level", RolebuffinfoData "BuffId" and
  // RedcointaskData a lower-case "id". The flag after the key is true for the two tables whose
  // keys are text, SoundData and TextData.
  static const std::vector<Layout> layouts = {
      {"BattleshipData",
       "Id",
       false,
       {{"Id", K::Int},
        {"Level", K::Int},
        {"Name", K::String},
        {"_Attack", K::BigInteger},
        {"AttackSpeed", K::Int},
        {"BulletSpeed", K::Int},
        {"_BasePrice", K::BigInteger},
        {"Diamond", K::Int},
        {"ShipImage", K::String},
        {"BulletImage", K::String},
        {"BulletColor", K::String},
        {"AttackSpeedShow", K::Int},
        {"AttackShow", K::Int},
        {"_Power", K::BigInteger}}},
      {"BuffData",
       "Id",
       false,
       {{"Id", K::Int},
        {"Name", K::String},
        {"Time", K::Int},
        {"Diamond", K::Int},
        {"VR", K::Bool},
        {"UpgradeData", K::Int}}},
      {"FreeturntableData",
       "Id",
       false,
       {{"Id", K::Int},
        {"Name", K::String},
        {"Item", K::Int},
        {"Count", K::Int},
        {"Weight", K::Int},
        {"WeightDouble", K::Int},
        {"Image", K::String}}},
      {"ItemData", "Id", false, {{"Id", K::Int}, {"Name", K::String}, {"Image", K::String}}},
      {"GiftboxData", "Id", false, giftBand},
      {"AdgiftboxData", "Id", false, giftBand},
      {"LevelData",
       "Id",
       false,
       {{"Id", K::Int},
        {"Stage", K::Int},
        {"Level", K::Int},
        {"Type", K::Int},
        {"Monster", K::IntMap},
        {"Boss", K::Int},
        {"Blood", K::Float},
        {"Coin", K::Float},
        {"_CoinsPerSecond", K::BigInteger}}},
      {"MonsterData",
       "Id",
       false,
       {{"Id", K::Int},
        {"Type", K::Int},
        {"Boss", K::Bool},
        {"Name", K::String},
        {"Image", K::String},
        {"_Blood", K::BigInteger},
        {"SpeedMin", K::Int},
        {"SpeedMax", K::Int},
        {"Coin", K::Int},
        {"Action", K::String},
        {"EffectFile", K::String},
        {"EffectColor", K::String}}},
      {"OtherData", "Id", false, {{"Id", K::Int}, {"Data", K::Int}, {"Info", K::String}}},
      {"RedData",
       "Id",
       false,
       {{"Id", K::Int}, {"Name", K::String}, {"Money", K::Float}, {"Show", K::Bool}, {"NewUser", K::Int}}},
      {"ShopData",
       "Id",
       false,
       {{"Id", K::Int}, {"DiamondBuyMax", K::Int}, {"VRBuyMax", K::Int}, {"CoinBuyMax", K::Int}}},
      {"SigninData",
       "Id",
       false,
       {{"Id", K::Int}, {"Day", K::String}, {"Name", K::String}, {"Item", K::Int}, {"Count", K::Float}}},
      {"SkillData",
       "Id",
       false,
       {{"Id", K::Int},
        {"SkillId", K::Int},
        {"Name", K::String},
        {"Info", K::String},
        {"Level", K::Int},
        {"Data", K::Int},
        {"Diamond", K::Int}}},
      {"TaskData",
       "Id",
       false,
       {{"Id", K::Int},
        {"Order", K::Int},
        {"Online", K::Bool},
        {"TypeOrder", K::Int},
        {"Info", K::String},
        {"TaskType", K::Int},
        {"Data", K::Int},
        {"Reward", K::IntMap},
        {"Activity", K::Int},
        {"JumpPop", K::Int},
        {"JumpPopInfo", K::String}}},
      {"SoundData", "Id", true, {{"Id", K::String}, {"FileName", K::String}, {"Cycle", K::Bool}, {"Loud", K::Int}}},
      {"TextData", "Id", true, {{"Id", K::String}, {"Zh", K::String}}},
      {"RoleData",
       "Level",
       false,
       {{"Level", K::Int},
        {"_Attack", K::BigInteger},
        {"AttackSpeed", K::Int},
        {"Crit", K::Int},
        {"CritMultiple", K::Float},
        {"UpgradeLevel", K::Int},
        {"Data", K::Long}}},
      {"RolebuffData",
       "Id",
       false,
       {{"Id", K::Int},
        {"BuffLevel", K::Int},
        {"BuffId", K::Int},
        {"Name", K::String},
        {"Time", K::Int},
        {"Attack", K::Float},
        {"Speed", K::Float},
        {"CD", K::Int},
        {"UpgradeLevel", K::Int},
        {"Data", K::Int}}},
      {"ActivityData", "Id", false, {{"Id", K::Int}, {"Activity", K::Int}, {"Reward", K::IntMap}, {"VR", K::Int}}},
      {"RolebuffinfoData",
       "BuffId",
       false,
       {{"BuffId", K::Int}, {"Name", K::String}, {"Image", K::String}, {"Info", K::String}}},
      {"RedcointaskData",
       "id",
       false,
       {{"id", K::Int}, {"amount", K::Int}, {"BattleshipLevel", K::Int}, {"RoleLevel", K::Int}}},
  };
  return layouts;
}

// The whole text has to match, so "0" and "120" pass while "", "007", "+5" and "1e3" fail. With a
// sign allowed "-3" passes too. The length is not limited, so a match may still be too big for an
// int.
bool IsDecimalInt(const std::string& s, bool allowSign) {
  static const std::regex unsignedInt("0|[1-9][0-9]*");
  static const std::regex signedInt("-?(0|[1-9][0-9]*)");
  return std::regex_match(s, allowSign ? signedInt : unsignedInt);
}

// A number written as 5.0 is stored as floating point and fails the first test. The value is read
// as long long so that 2147483648, one past the top, can be compared and refused.
bool IsInt32(const Json& v) {
  if (!v.is_number_integer()) return false;
  const auto n = v.get<long long>();
  return n >= INT32_MIN && n <= INT32_MAX;
}

// Empty when the cell fits its kind, else what is wrong with it.
std::string CheckCell(const Json& v, Kind kind) {
  switch (kind) {
    case Kind::Int:
      return IsInt32(v) ? "" : "not a 32-bit integer";
    case Kind::Long:
      return v.is_number_integer() ? "" : "not an integer";
    case Kind::Bool:
      return v.is_boolean() ? "" : "not a boolean";
    case Kind::Float:
      // Whole numbers pass as well, so a Float column may hold 1 in one row and 1.5 in another.
      return v.is_number() ? "" : "not a number";
    case Kind::String:
      return v.is_string() ? "" : "not a string";
    case Kind::BigInteger:
      // Big integers travel as decimal text: no sign, no spaces, no exponent, no leading zeros.
      return v.is_string() && IsDecimalInt(v.get<std::string>(), false) ? "" : "not decimal integer text";
    case Kind::IntMap:
      // JSON member names are text, so the integer keys arrive as decimal strings, as in {"1001":
      // 5}. An empty object passes, which lets a level have a boss and no monsters. The first bad
      // member ends the check.
      if (!v.is_object()) return "not an object";
      for (const auto& [k, n] : v.items()) {
        if (!IsDecimalInt(k, true) || !IsInt32(n)) return "member \"" + k + "\" is not decimal key to integer";
      }
      return "";
  }
  // The cases above return for all seven kinds, so this is reached only by a value outside the
  // enum.
  return "unknown kind";
}

// ---------------------------------------------------------------------------------------------------------
// The game's CSV dialect, as far as this check needs it: rows end at a line feed outside quotes (a carriage
// return before it is dropped), fields at a comma outside quotes, a trailing comma adds no empty field, and
// one surrounding pair of quotes is taken off a field.

std::vector<std::vector<std::string>> ParseGameCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  // Splits one row that has already lost its line end. Quotes are counted from the start of the
  // row, and an odd count means that the position is inside quotes.
  auto splitFields = [](std::string_view row) {
    std::vector<std::string> fields;
    size_t begin = 0;
    int quotes = 0;
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] == '"') ++quotes;
      const bool separator = row[i] == ',' && quotes % 2 == 0;
      // A field ends at a separator or at the last character of the row; other characters are
      // passed over.
      if (!separator && i + 1 != row.size()) continue;
      if (!separator && quotes % 2 != 0) break;  // a last field still inside quotes is lost
      // A separator is left out of the field, while a last character that is no separator belongs
      // to it. In "a,b" the comma at 1 ends "a", and the b at 2 is the last character and is taken
      // in.
      std::string_view field = row.substr(begin, (separator ? i : i + 1) - begin);
      // The two ends are looked at separately, and quotes further inside the field stay as they
      // are. The emptiness test comes again before the second step because the first may have
      // removed the only character.
      if (!field.empty() && field.front() == '"') field.remove_prefix(1);
      if (!field.empty() && field.back() == '"') field.remove_suffix(1);
      fields.emplace_back(field);
      // After a trailing comma this lies past the end and the loop stops, so no empty field is
      // added. Between two commas in a row the field is empty but kept.
      begin = i + 1;
    }
    return fields;
  };
  size_t begin = 0;
  int quotes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') ++quotes;
    // Inside quotes neither a line feed nor the end of the text closes a row. A text that ends
    // inside quotes therefore loses its last row.
    if (quotes % 2 != 0) continue;
    if (text[i] == '\n') {
      size_t end = i;
      // The test against begin keeps the look-back within the current row, and at the very start
      // of the text it prevents an index below zero.
      if (end > begin && text[end - 1] == '\r') --end;
      rows.push_back(splitFields(std::string_view(text).substr(begin, end - begin)));
      begin = i + 1;
    } else if (i + 1 == text.size()) {
      rows.push_back(splitFields(std::string_view(text).substr(begin)));
    }
  }
  return rows;
}

TEST(GameCsvDialectTest, SplitsLikeTheGame) {
  // The sample holds a quoted comma, a trailing comma before a carriage return, a blank line and
  // an unclosed quote.
  const auto rows = ParseGameCsv("a,\"b,c\",d,\r\n\n1,2\n\"x");
  ASSERT_EQ(rows.size(), 3u);  // the last row is still inside quotes and dropped
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b,c", "d"}));
  // A blank line counts as a row without fields and is not skipped, which keeps later row numbers
  // in step with the file.
  EXPECT_TRUE(rows[1].empty());
  EXPECT_EQ(rows[2], (std::vector<std::string>{"1", "2"}));
}

// ---------------------------------------------------------------------------------------------------------

class GameDataCheckTest : public ::testing::Test {
 protected:
  // Every table, read once; a file that does not parse is reported and stays null.
  static const Json& Table(const std::string& name) {
    // The loader runs once, on the first call, and the test that happens to call first gets the
    // parse failures. Later tests see just the null table, so look at the earliest failure for the
    // cause.
    static const std::map<std::string, Json> tables = [] {
      std::map<std::string, Json> loaded;
      for (const Layout& layout : Layouts()) {
        const fs::path file = ResourceRoot() / "JSON" / (std::string(layout.table) + ".json");
        try {
          // One broken file does not stop the loop, so the remaining tables are still loaded and
          // checked.
          loaded[layout.table] = Json::parse(ReadText(file));
        } catch (const std::exception& e) {
          ADD_FAILURE() << file << ": " << e.what();
        }
      }
      return loaded;
    }();
    // Static because a reference to it is returned, and it has to outlive the call.
    static const Json none;
    const auto it = tables.find(name);
    return it == tables.end() ? none : it->second;
  }
  // Looks a row up by its member name, the id written in decimal. The result is null when the row
  // or the whole table is absent, since find on a null value gives end; callers test is_null
  // before they read columns where a missing row needs its own message.
  static const Json& Row(const std::string& table, long long id) {
    static const Json none;
    const Json& t = Table(table);
    const auto it = t.find(std::to_string(id));
    return it == t.end() ? none : *it;
  }
  // Rows of a table in file order.
  static std::vector<Json> Rows(const std::string& table) {
    // The rows are copied, so the result does not depend on the table. The ordered JSON type keeps
    // file order, which the tests on ship order and chest thresholds need. A null table gives an
    // empty vector.
    std::vector<Json> rows;
    for (const auto& [key, row] : Table(table).items()) rows.push_back(row);
    return rows;
  }
};

// Every table has its layout; big-integer columns hold decimal text.
TEST_F(GameDataCheckTest, EveryTableHasItsLayout) {
  for (const Layout& layout : Layouts()) {
    const Json& table = Table(layout.table);
    ASSERT_TRUE(table.is_object()) << layout.table;
    EXPECT_FALSE(table.empty()) << layout.table;
    for (const auto& [member, row] : table.items()) {
      const std::string where = std::string(layout.table) + " row " + member;
      ASSERT_TRUE(row.is_object()) << where;
      // Must come before the column loop: with equal sizes, the running index cannot go past the
      // end of the layout.
      ASSERT_EQ(row.size(), layout.columns.size()) << where << ": " << row.dump();
      size_t i = 0;
      for (const auto& [name, value] : row.items()) {
        const Column& column = layout.columns[i++];
        ASSERT_EQ(name, column.name) << where << ": columns out of order or misnamed";
        // A wrong cell does not end the test, so one run lists the bad cells of a row together,
        // unlike a wrong name or column count.
        EXPECT_EQ(CheckCell(value, column.kind), "") << where << " column " << name << ": " << value.dump();
      }
      // The names have been asserted by now, so the key column is known to be there.
      const Json& key = row[layout.key];
      const std::string keyText = layout.stringKey ? key.get<std::string>() : std::to_string(key.get<long long>());
      // Row finds rows by member name while other checks read the key column, so the two must
      // agree: the row named "10001" must hold Id 10001.
      EXPECT_EQ(member, keyText) << where << ": member name is not the row's " << layout.key;
    }
  }
}

TEST_F(GameDataCheckTest, ShipsAreTheFiftyLevelsInOrderAndMergingPays) {
  const auto ships = Rows("BattleshipData");
  ASSERT_EQ(ships.size(), 50u);
  for (size_t i = 0; i < ships.size(); ++i) {
    const Json& ship = ships[i];
    // The position in the file gives the level: the first row must be level 1 with Id 10001, the
    // last level 50 with Id 10050.
    const int level = static_cast<int>(i) + 1;
    EXPECT_EQ(ship["Id"], 10000 + level);
    EXPECT_EQ(ship["Level"], level);
    EXPECT_GT(ship["AttackSpeed"].get<int>(), 0);
    EXPECT_GT(ship["BulletSpeed"].get<int>(), 0);
    EXPECT_GT(ship["AttackShow"].get<int>(), 0);
    EXPECT_GT(ship["AttackSpeedShow"].get<int>(), 0);
    // The first ship has no lower one to compare with.
    if (i == 0) continue;
    const Json& lower = ships[i - 1];
    // Fire per 100 s; short enough to compare exactly in long double.
    auto fire = [](const Json& s) { return std::stold(s["_Attack"].get<std::string>()) * s["AttackSpeed"].get<int>(); };
    // The comparison is strict. If the lower ship has attack 10 and speed 100, its fire is 1000,
    // and the next one must exceed 2000.
    EXPECT_GT(fire(ship), 2 * fire(lower)) << "ship " << level << " is weaker than the two it is merged from";
    // The coin price has to rise with each level, while the diamond price below may stay the same.
    EXPECT_GT(std::stold(ship["_BasePrice"].get<std::string>()), std::stold(lower["_BasePrice"].get<std::string>()));
    EXPECT_GE(ship["Diamond"].get<int>(), lower["Diamond"].get<int>());
  }
}

TEST_F(GameDataCheckTest, StagesHaveFiveLevelsEachWithMonstersOrABoss) {
  std::map<int, std::vector<int>> levelsByStage;
  for (const Json& level : Rows("LevelData")) {
    // Levels are kept in file order, so the comparison below also fails when the five levels of a
    // stage are listed out of order.
    levelsByStage[level["Stage"].get<int>()].push_back(level["Level"].get<int>());
  }
  ASSERT_GE(levelsByStage.size(), 20u);
  int expectedStage = 1;
  for (const auto& [stage, levels] : levelsByStage) {
    // The map runs through the stages in ascending order, so a gap shows at once: with stages 1, 2
    // and 4, the third is compared with 3.
    EXPECT_EQ(stage, expectedStage++) << "stages must be numbered from 1 without gaps";
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5})) << "stage " << stage;
  }

  std::map<int, bool> typeIsBoss;  // monster type -> a boss row of it
  std::set<int> types;
  for (const Json& m : Rows("MonsterData")) {
    types.insert(m["Type"].get<int>());
    // One boss row marks its whole type, so a type shared by bosses and normal monsters may not be
    // used in a level's Monster counts.
    if (m["Boss"].get<bool>()) typeIsBoss[m["Type"].get<int>()] = true;
    EXPECT_GT(std::stold(m["_Blood"].get<std::string>()), 0) << m.dump();
    EXPECT_LE(m["SpeedMin"].get<int>(), m["SpeedMax"].get<int>()) << m.dump();
    EXPECT_GT(m["SpeedMin"].get<int>(), 0) << m.dump();
  }
  for (const Json& level : Rows("LevelData")) {
    const std::string where = "level " + level["Id"].dump();
    int monsters = 0;
    // The keys of Monster are monster types, whereas Boss further down names the Id of one
    // MonsterData row.
    for (const auto& [type, count] : level["Monster"].items()) {
      EXPECT_TRUE(types.count(std::stoi(type))) << where << ": no monster of type " << type;
      // For an unknown type the lookup adds an entry that is false, so that mistake is reported
      // just once, by the check before.
      EXPECT_FALSE(typeIsBoss[std::stoi(type)]) << where << ": type " << type << " holds bosses";
      EXPECT_GT(count.get<int>(), 0) << where;
      monsters += count.get<int>();
    }
    const int boss = level["Boss"].get<int>();
    // A Boss of 0 means that the level has none, so a level needs a positive monster count or a
    // boss.
    EXPECT_TRUE(monsters > 0 || boss != 0) << where << " would never end";
    if (boss != 0) {
      const Json& row = Row("MonsterData", boss);
      // Stops the test here, because the next line reads a column of the row.
      ASSERT_FALSE(row.is_null()) << where << ": no boss " << boss;
      EXPECT_TRUE(row["Boss"].get<bool>()) << where << ": " << boss << " is no boss";
    }
    EXPECT_GT(level["Blood"].get<double>(), 0) << where;
    EXPECT_GT(level["Coin"].get<double>(), 0) << where;
    EXPECT_GT(std::stold(level["_CoinsPerSecond"].get<std::string>()), 0) << where;
  }
}

// Names a table may use before their file exists (none at present). A name that resolves needs no
// entry; an entry the data does not use is an error.
std::set<std::string> Placeholders() { return {}; }

// The path is relative to the resource root and has no extension; the extensions are tried in
// turn, and one match is enough. A directory of the same name does not count.
bool ResourceExists(const std::string& path, std::initializer_list<const char*> extensions) {
  for (const char* ext : extensions) {
    if (fs::is_regular_file(ResourceRoot() / (path + ext))) return true;
  }
  return false;
}

TEST_F(GameDataCheckTest, PicturesAndClipsResolveOrAreKnownPlaceholders) {
  // The names are gathered in a set first, so a picture that several rows share is looked up and
  // reported once.
  std::set<std::string> sprites = {"Altas/Ships/Ship10001"};  // the fallback of a missing ship picture
  for (const Json& ship : Rows("BattleshipData")) sprites.insert("Altas/Ships/" + ship["ShipImage"].get<std::string>());
  // Bosses are drawn by their skeleton; only normal monsters load their picture.
  for (const Json& m : Rows("MonsterData")) {
    if (!m["Boss"].get<bool>()) sprites.insert("Altas/Monsters/" + m["Image"].get<std::string>());
  }
  sprites.insert("icon/img_diamond_UI_TEX");  // the reward dialog's small diamond
  for (const char* table : {"ItemData", "FreeturntableData", "RolebuffinfoData"}) {
    for (const Json& row : Rows(table)) sprites.insert("icon/" + row["Image"].get<std::string>());
  }
  std::set<std::string> clips;
  for (const Json& sound : Rows("SoundData")) clips.insert("Sound/" + sound["FileName"].get<std::string>());

  const std::set<std::string> placeholders = Placeholders();
  for (const std::string& name : sprites) {
    // "icon/coin", for example, passes when icon/coin.svg or icon/coin.png exists.
    EXPECT_TRUE(ResourceExists(name, {".svg", ".png"}) || placeholders.count(name)) << "no sprite " << name;
  }
  for (const std::string& name : clips) {
    EXPECT_TRUE(ResourceExists(name, {".wav", ".ogg", ".mp3"}) || placeholders.count(name)) << "no clip " << name;
  }
  for (const std::string& name : placeholders) {
    EXPECT_TRUE(sprites.count(name) || clips.count(name)) << "placeholder " << name << " is used by no table";
  }
}

TEST_F(GameDataCheckTest, SoundTableHasEveryEffectTheGamePlays) {
  for (const char* id : {"buy", "button", "level_up", "synthesis", "get_fragments", "shot", "gifts", "victory",
                         "failure", "explosion", "debut", "death", "hit"}) {
    // These ids are text, so the table is searched directly and not through Row, which takes a
    // number. If the table failed to load, find gives end and the next line reports it.
    const auto it = Table("SoundData").find(id);
    ASSERT_NE(it, Table("SoundData").end()) << "no sound " << id;
    const int loud = (*it)["Loud"].get<int>();
    EXPECT_TRUE(loud > 0 && loud <= 100) << id;
  }
}

// A band applies to M when the first row of the band has Min <= M < Max; the first applying band is used.
TEST_F(GameDataCheckTest, GiftBoxBandsCoverEveryTopShipLevel) {
  for (const char* table : {"GiftboxData", "AdgiftboxData"}) {
    // Keeps the bands in the order in which they first appear. The map below sorts by text, which
    // puts "10_20" before "1_10", so it cannot tell which band comes first.
    std::vector<std::string> order;
    std::map<std::string, std::vector<Json>> bands;
    for (const Json& row : Rows(table)) {
      const std::string band = row["TopShipLevelMin"].dump() + "_" + row["TopShipLevelMax"].dump();
      // Has to be asked before the next line, which creates the entry.
      if (!bands.count(band)) order.push_back(band);
      bands[band].push_back(row);
    }
    for (int top = 1; top <= 50; ++top) {
      const Json* used = nullptr;
      for (const std::string& band : order) {
        const Json& first = bands[band].front();
        // The upper bound is excluded. With bands 1 to 10 and 10 to 20, level 10 belongs to the
        // second.
        if (first["TopShipLevelMin"].get<int>() <= top && top < first["TopShipLevelMax"].get<int>()) {
          used = &first;
          break;
        }
      }
      ASSERT_NE(used, nullptr) << table << ": top ship level " << top << " is in no band";
    }
    for (const auto& [band, rows] : bands) {
      int weights = 0;
      for (const Json& row : rows) {
        EXPECT_GE(row["Money"].get<int>(), 0) << table << " " << row.dump();
        EXPECT_GE(row["Weight"].get<int>(), 0) << table << " " << row.dump();
        weights += row["Weight"].get<int>();
      }
      // Single rows may have weight 0, but a band needs a positive sum for a row to be drawn from
      // it.
      EXPECT_GT(weights, 0) << table << " band " << band << " can never be drawn";
    }
  }
}

// Levels of a chain run 1..n without gaps or repeats, whatever the row order.
void ExpectChain(const std::string& what, std::vector<int> levels, size_t atLeast) {
  // Sorts its own copy. Afterwards a gap or a repeat shows as a mismatch with the position: 1, 3
  // fails at the second place, and 1, 2, 2 at the third.
  std::sort(levels.begin(), levels.end());
  // Needed for an empty chain, for which the loop below checks nothing.
  EXPECT_GE(levels.size(), atLeast) << what;
  for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], static_cast<int>(i) + 1) << what;
}

TEST_F(GameDataCheckTest, TechHeroSkillAndTaskChainsHaveNoGaps) {
  std::map<int, std::vector<int>> tech, skills, tasks;
  for (const Json& row : Rows("SkillData")) tech[row["SkillId"].get<int>()].push_back(row["Level"].get<int>());
  for (const Json& row : Rows("RolebuffData")) skills[row["BuffId"].get<int>()].push_back(row["BuffLevel"].get<int>());
  for (const Json& row : Rows("TaskData")) tasks[row["TaskType"].get<int>()].push_back(row["TypeOrder"].get<int>());
  for (int id = 1001; id <= 1003; ++id) {
    // Indexing the map with an id that has no rows gives an empty chain, which then fails on its
    // minimum length of 2.
    ExpectChain("cannon tech " + std::to_string(id), tech[id], 2);
    ExpectChain("hero skill " + std::to_string(id), skills[id], 2);
    EXPECT_FALSE(Row("RolebuffinfoData", id).is_null()) << "no description of hero skill " << id;
  }
  // The loop covers the three expected ids, so a size of 3 afterwards means that the table holds
  // no others. The count of task types below works the same way.
  EXPECT_EQ(tech.size(), 3u);
  EXPECT_EQ(skills.size(), 3u);
  for (int type = 10001; type <= 10015; ++type) ExpectChain("task type " + std::to_string(type), tasks[type], 1);
  EXPECT_EQ(tasks.size(), 15u);

  std::vector<int> heroLevels;
  for (const Json& row : Rows("RoleData")) heroLevels.push_back(row["Level"].get<int>());
  ExpectChain("hero levels", heroLevels, 2);
  // A skill's unlock and upgrades must be reachable with the hero's levels.
  for (const Json& row : Rows("RolebuffData")) {
    // The hero levels have just been checked to run from 1 without gaps, so their number is also
    // the highest level.
    EXPECT_LE(row["UpgradeLevel"].get<int>(), static_cast<int>(heroLevels.size())) << row.dump();
    EXPECT_GT(row["CD"].get<int>(), 0) << row.dump();
  }
  for (const Json& row : Rows("SkillData")) {
    // For this skill Data is a percentage taken off, so 99 is the most it may be.
    if (row["SkillId"] == 1003) {
      EXPECT_LT(row["Data"].get<int>(), 100) << "a discount of 100% or more";
    }
  }
}

TEST_F(GameDataCheckTest, TextsTheGameReadsExist) {
  // Each entry must exist and must also hold some text in its Zh column.
  for (const char* id : {"CoinNoEnough", "DiamondNoEnough", "PlaceNoEnough"}) {
    const auto it = Table("TextData").find(id);
    ASSERT_NE(it, Table("TextData").end()) << "no text " << id;
    EXPECT_FALSE((*it)["Zh"].get<std::string>().empty()) << id;
  }
}

TEST_F(GameDataCheckTest, SettingsRowsTheGameReadsExist) {
  // Ids 4, 5 and 19 to 21 are left out, so whatever those rows hold is not checked here. An id
  // added to this list must have a Data above 0.
  for (int id : {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23, 24, 25, 26, 27, 28, 29}) {
    const Json& row = Row("OtherData", id);
    ASSERT_FALSE(row.is_null()) << "no OtherData row " << id;
    EXPECT_GT(row["Data"].get<int>(), 0) << "OtherData row " << id;
  }
  // Rows 7 and 8 are the lower and upper bound of one range. Equal values are allowed and make the
  // gap constant.
  EXPECT_LE(Row("OtherData", 7)["Data"].get<int>(), Row("OtherData", 8)["Data"].get<int>()) << "spawn gap bounds";
  // The first tutorial step buys a level-1 ship with the starting coins.
  EXPECT_GE(Row("OtherData", 28)["Data"].get<long long>(),
            std::stoll(Row("BattleshipData", 10001)["_BasePrice"].get<std::string>()));
  for (int id = 1001; id <= 1003; ++id) EXPECT_FALSE(Row("BuffData", id).is_null()) << "no buff " << id;
  EXPECT_GE(Row("BuffData", 1002)["UpgradeData"].get<int>(), 1);
  EXPECT_GE(Row("BuffData", 1003)["UpgradeData"].get<int>(), 1);
  // The hero's first level carries the stage at which he appears. The last LevelData row stands
  // for the final stage, which holds as long as the table is in stage order.
  EXPECT_LE(Row("RoleData", 1)["UpgradeLevel"].get<int>(), Rows("LevelData").back()["Stage"].get<int>())
      << "the hero would never be shown";
}

TEST_F(GameDataCheckTest, ShopLimitsExistForEveryTopShipLevel) {
  // ShopData is keyed by the top ship level, so each of the 50 levels needs a row of its own.
  for (int top = 1; top <= 50; ++top) {
    const Json& row = Row("ShopData", top);
    ASSERT_FALSE(row.is_null()) << "no shop row for top level " << top;
    const int coin = row["CoinBuyMax"].get<int>();
    const int video = row["VRBuyMax"].get<int>();
    const int diamond = row["DiamondBuyMax"].get<int>();
    // The limits must be ordered: coins at most as high as videos, videos at most as high as
    // diamonds, and diamonds no higher than the top ship. For a top level of 1, all three must be
    // 1.
    EXPECT_TRUE(1 <= coin && coin <= video && video <= diamond && diamond <= top) << row.dump();
  }
}

TEST_F(GameDataCheckTest, RewardsGrantItemsTheGameKnows) {
  // Items that the reward paths add (gift boxes themselves are board items, not rewards).
  const std::set<int> grantable = {1001, 1002, 1003, 3003, 3004};
  // Checks two things about an item: that a reward path can add it and that ItemData has a row for
  // it. The where text names the row under test in both messages.
  auto expectGrantable = [&](int item, const std::string& where) {
    EXPECT_TRUE(grantable.count(item)) << where << ": item " << item << " cannot be granted";
    EXPECT_FALSE(Row("ItemData", item).is_null()) << where << ": no ItemData row for " << item;
  };
  for (const Json& row : Rows("TaskData")) {
    ASSERT_EQ(row["Reward"].size(), 1u) << "a task row shows only one reward: " << row.dump();
    // The single entry maps the item's id, as text, to its count; only the id is checked here.
    for (const auto& [item, count] : row["Reward"].items())
      expectGrantable(std::stoi(item), "task " + row["Id"].dump());
    EXPECT_GT(row["Data"].get<int>(), 0) << row.dump();
    const int jump = row["JumpPop"].get<int>();
    // 0 stands for no jump, and the pages are 1 to 7 without 4.
    EXPECT_TRUE(jump == 0 || (jump >= 1 && jump <= 7 && jump != 4)) << "no page " << jump << ": " << row.dump();
  }
  // Starting from 0 also forces the first threshold to be positive. Equal neighbours fail, so 30,
  // 60, 60 is refused.
  int previous = 0;
  for (const Json& row : Rows("ActivityData")) {
    ASSERT_EQ(row["Reward"].size(), 1u) << row.dump();
    for (const auto& [item, count] : row["Reward"].items())
      expectGrantable(std::stoi(item), "chest " + row["Id"].dump());
    EXPECT_GT(row["Activity"].get<int>(), previous) << "chest thresholds must ascend";
    previous = row["Activity"].get<int>();
  }
  // The two weight columns are summed apart, because a row may have weight in one and 0 in the
  // other, yet both need something to draw.
  int weights = 0, doubleWeights = 0;
  for (const Json& row : Rows("FreeturntableData")) {
    expectGrantable(row["Item"].get<int>(), "wheel " + row["Id"].dump());
    weights += row["Weight"].get<int>();
    doubleWeights += row["WeightDouble"].get<int>();
  }
  EXPECT_GT(weights, 0);
  EXPECT_GT(doubleWeights, 0);
}

TEST_F(GameDataCheckTest, CashOutTiersNameReachableLevels) {
  const Json& tenYuan = Row("RedcointaskData", 43);
  ASSERT_FALSE(tenYuan.is_null()) << "the ten-yuan panel reads row 43";
  EXPECT_EQ(tenYuan["amount"], 1000);
  // The number of rows serves as the highest hero level, which holds because the hero chain is
  // tested to run from 1 without gaps.
  const int heroMax = static_cast<int>(Rows("RoleData").size());
  for (const Json& row : Rows("RedcointaskData")) {
    const int ship = row["BattleshipLevel"].get<int>();
    const int hero = row["RoleLevel"].get<int>();
    // 50 is the number of ship levels that the ship table is tested to have.
    EXPECT_TRUE(ship >= 1 && ship <= 50) << row.dump();
    EXPECT_TRUE(hero >= 1 && hero <= heroMax) << row.dump();
  }
}

TEST_F(GameDataCheckTest, AbTestRowsAreWellFormed) {
  const auto rows = ParseGameCsv(ReadText(ResourceRoot() / "CSV" / "abtest.csv"));
  // Compared as written, spelling included, so these names change only together with the file.
  // Their positions matter too, since the checks below address columns by number.
  const std::vector<std::string> header = {"name",
                                           "div",
                                           "key",
                                           "do_exp_in_andoid",
                                           "do_exp_in_ios",
                                           "default_andriod_exp_group",
                                           "default_ios_exp_group",
                                           "default_editor_exp_group",
                                           "group_count",
                                           "group1",
                                           "group2",
                                           "group3",
                                           "group4",
                                           "group5"};
  // Row 0 holds the names, row 1 the types and row 2 the explanations, so four rows mean at least
  // one experiment. It also makes the indexing below valid.
  ASSERT_GE(rows.size(), 4u);
  ASSERT_EQ(rows[0], header);
  ASSERT_EQ(rows[1], (std::vector<std::string>{"string", "string", "string", "int", "int", "int", "int", "int", "int",
                                               "string", "string", "string", "string", "string"}));
  // May be shorter than the header, because empty cells left out at the end give no fields.
  EXPECT_LE(rows[2].size(), header.size()) << "explanation row";

  // The override keys of the experiment getters; each is an experiment of the testers' panel.
  const std::set<std::string> getterKeys = {"KEY_SHOP_AD_IOS",
                                            "KEY_LEVEL_SPIN_WHEEL",
                                            "KEY_HOME_UI_NEW_2",
                                            "KEY_CRAZY_MODE_ANIM_2",
                                            "KEY_PELVOR_2",
                                            "KEY_GOLDEN_BOX_2",
                                            "KEY_PRE_PRIVACY_DIALOG",
                                            "KEK_SIGN_TIPS",
                                            "KEY_HOME_SPAWN_QUILA_LV",
                                            "KEY_USER_VERIFIED",
                                            "KEY_PIECE_TASK_ENTRANCE",
                                            "KEY_GOLD_EGG_TIP"};
  // A group reads as a number, a hyphen and a name that is not empty: "2-blue" gives the value 2.
  // The name may contain further hyphens.
  static const std::regex group("([0-9]+)-(.+)");
  std::set<std::string> keys;
  for (size_t r = 3; r < rows.size(); ++r) {
    std::vector<std::string> f = rows[r];
    // Must come before the resize, which would otherwise cut surplus fields off unnoticed.
    ASSERT_LE(f.size(), header.size()) << "abtest row " << r + 1 << " is longer than the type row";
    f.resize(header.size());  // fields left out at the end read as empty
    const std::string where = "abtest row " + std::to_string(r + 1) + " (" + f[0] + ")";
    EXPECT_FALSE(f[0].empty()) << where;
    EXPECT_TRUE(keys.insert(f[2]).second) << where << ": key used twice";
    // Columns 3 to 8 run from the first experiment switch through the default groups to
    // group_count, and all hold plain unsigned numbers.
    for (size_t c = 3; c <= 8; ++c) EXPECT_TRUE(IsDecimalInt(f[c], false)) << where << " " << header[c];
    // Text that is no number becomes 0, which keeps stoi from throwing and then fails the range
    // check below.
    const int count = IsDecimalInt(f[8], false) ? std::stoi(f[8]) : 0;
    ASSERT_TRUE(count >= 1 && count <= 5) << where << ": group_count " << count;
    std::set<int> values;
    for (int g = 1; g <= 5; ++g) {
      // group1 is column 9 and group5 column 13, the last of the fourteen.
      const std::string& text = f[8 + g];
      std::smatch m;
      if (g <= count) {
        ASSERT_TRUE(std::regex_match(text, m, group)) << where << " group" << g << " \"" << text << "\"";
        // Two groups of one experiment may not share a number, since the default columns pick a
        // group by it.
        EXPECT_TRUE(values.insert(std::stoi(m[1])).second) << where << ": group value used twice";
      } else {
        // With a group_count of 2, for example, group3 to group5 must be empty.
        EXPECT_TRUE(text.empty()) << where << ": group" << g << " beyond group_count";
      }
    }
    for (size_t c = 5; c <= 7; ++c) {
      // With groups numbered 0 and 1, a default of 2 fails.
      EXPECT_TRUE(IsDecimalInt(f[c], false) && values.count(std::stoi(f[c]))) << where << ": no group " << f[c];
    }
  }
  // Equal sets work both ways: an experiment in the file without a getter fails, and so does a
  // getter key that the file lacks.
  EXPECT_EQ(keys, getterKeys);
}

}  // namespace
