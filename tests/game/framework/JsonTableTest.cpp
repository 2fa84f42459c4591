// JSON tables: member order, typed cells checked at load, and the lookups of the static data store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/data/JsonParser.h"
#include "game/framework/data/StaticDataManager.h"
#include "game/framework/data/tables/BattleshipData.h"
#include "game/framework/data/tables/ItemData.h"
#include "game/framework/data/tables/LevelData.h"
#include "game/framework/data/tables/RoleData.h"
#include "game/framework/data/tables/TextData.h"
#include "tests/support/GameFixture.h"

namespace {

// Parses JSON tables into typed rows and looks them up through the static data store, checking the
// exact error and log texts on the way. Parser tests hand text straight to the parser, while store
// tests first write resource files and then load them. The subclass runs the store's
// initialisation on construction, so each test begins with a ready store without tables. Bad cells
// and malformed tables raise a load error; a failed lookup gives null, an empty view or, by table
// name, an exception.
class Store : public StaticDataManager {
 public:
  Store() { Init(); }
};

class JsonTableTest : public skytest::GameFixture {};

TEST_F(JsonTableTest, RowsAndMapsKeepTheFileOrder) {
  const char* text = R"({
    "30": {"Id": 30, "Stage": 2, "Level": 1, "Monster": {"5": 2, "1": 3}, "Blood": 1.5, "_CoinsPerSecond": "120"},
    "10": {"Id": 10, "Stage": 1, "Level": 1, "Unknown": [1, 2]},
    "20": {"Id": 20, "Stage": 1, "Level": 2, "_CoinsPerSecond": "-123456789012345678901234567890"}})";
  // The view below is built on the address of this table, so the table has to stay in scope as
  // long as the rows are used.
  DataTable<int> table = JsonParser::ParseTable<LevelData>(text, "LevelData");
  TableView<int, LevelData> rows(&table);
  std::vector<int> ids;
  for (const LevelData& row : rows) ids.push_back(row.Id);
  // Neither sorted by id nor by stage: 30 comes first because the text has it first. The Monster
  // map keeps 5 before 1 in the same way.
  EXPECT_EQ(ids, (std::vector<int>{30, 10, 20}));
  const LevelData* first = rows.Find(30);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Monster, (IntMap{{5, 2}, {1, 3}}));
  EXPECT_EQ(first->Blood, 1.5f);
  EXPECT_EQ(first->CoinsPerSecond, 120);
  // Thirty digits do not fit a 64-bit integer, so the value is compared as text to show that no
  // digit was lost.
  EXPECT_EQ(rows.Find(20)->CoinsPerSecond.ToString(), "-123456789012345678901234567890");
  EXPECT_TRUE(rows.Find(10)->Monster.empty());  // a missing column keeps its default
  EXPECT_EQ(rows.Find(11), nullptr);
}

struct BadCellCase {
  const char* name;
  const char* row;  // the members of ship row 10001
  const char* message;
};

// GoogleTest finds this by argument lookup and prints the case by name instead of dumping its
// bytes.
void PrintTo(const BadCellCase& c, std::ostream* os) { *os << c.name; }

class JsonBadCellTest : public JsonTableTest, public ::testing::WithParamInterface<BadCellCase> {};

TEST_P(JsonBadCellTest, FailsTheTableNamingRowAndColumn) {
  // The good row 10000 stands in front, so the message must name the row that failed and not
  // simply the first one.
  const std::string text = std::string(R"({"10000": {"Id": 10000}, "10001": {)") + GetParam().row + "}}";
  try {
    JsonParser::ParseTable<BattleshipData>(text, "BattleshipData");
    FAIL() << "no error";
  } catch (const TableLoadError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// Big integers are accepted only as text made of digits, so the bare number 500 and " 5" with a
// blank both fail. Plain ints are the reverse: "1" as text fails, as do 1.5 and 3000000000, which
// is above the int limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cells, JsonBadCellTest,
    ::testing::Values(
        BadCellCase{"BigIntegerText", R"("_Attack": "12x")",
                    R"(BattleshipData: row 10001, column _Attack: "12x" is not a text of decimal digits)"},
        BadCellCase{"BigIntegerAsNumber", R"("_BasePrice": 500)",
                    "BattleshipData: row 10001, column _BasePrice: 500 is not a text of decimal digits"},
        BadCellCase{"BigIntegerWithBlank", R"("_Power": " 5")",
                    R"(BattleshipData: row 10001, column _Power: " 5" is not a text of decimal digits)"},
        BadCellCase{"FractionInAnInt", R"("AttackSpeed": 1.5)",
                    "BattleshipData: row 10001, column AttackSpeed: 1.5 is not an int"},
        BadCellCase{"IntBeyondRange", R"("Diamond": 3000000000)",
                    "BattleshipData: row 10001, column Diamond: 3000000000 is not an int"},
        BadCellCase{"TextInAnInt", R"("Level": "1")", R"(BattleshipData: row 10001, column Level: "1" is not an int)"},
        BadCellCase{"NumberInAString", R"("Name": 7)", "BattleshipData: row 10001, column Name: 7 is not a string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonTableTest, MalformedTablesFail) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Row ids are compared as numbers, not as text: "7" and "07" both read as 7 and so count as a
  // repeat.
  for (const Case& c :
       {Case{"{\"1\": {", "T: malformed JSON"}, Case{"[1, 2]", "T: a table is one JSON object of rows"},
        Case{R"({"1": 5})", "T: row 1 is not an object"},
        Case{R"({"ship": {"Id": 1}})", R"(T: the row id "ship" is not a decimal int)"},
        Case{R"({"7": {}, "07": {}})", "T: row id 7 repeats"},
        Case{R"({"1": {"Monster": {"a": 1}}})",
             R"(T: row 1, column Monster: {"a":1} is not an object whose member names are decimal ints)"},
        Case{R"({"1": {"Blood": true}})", "T: row 1, column Blood: true is not a float"}}) {
    try {
      JsonParser::ParseTable<LevelData>(c.text, "T");
      // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const TableLoadError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(JsonTableTest, AMissingTableIsLoggedAndFails) {
  Store store;
  EXPECT_THROW(store.LoadJson<ItemData>("ItemData"), TableLoadError);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "根据路径未找到对应表格数据:JSON/ItemData"), 1);
  // An empty file is treated like a missing one: the same error is logged again, which brings the
  // count to 2, and the load throws.
  WriteResource("JSON/ItemData.json", "");
  EXPECT_THROW(store.LoadJson<ItemData>("ItemData"), TableLoadError);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "根据路径未找到对应表格数据:JSON/ItemData"), 2);
}

TEST_F(JsonTableTest, LookupsLogTheirMissesInChinese) {
  WriteResource("JSON/ItemData.json", R"({"1001": {"Id": 1001, "Name": "金币"}})");
  WriteResource("JSON/TextData.json", R"({"CoinNoEnough": {"Id": "CoinNoEnough", "Zh": "金币不足"}})");
  WriteResource("JSON/RoleData.json",
                R"({"1": {"Level": 1, "_Attack": "10", "CritMultiple": 1.5, "Data": 8000000000}})");
  Store store;
  store.LoadJson<ItemData>("ItemData");
  store.LoadJsonWithStringId<TextData>("TextData");
  store.LoadJson<RoleData>("RoleData");

  EXPECT_EQ(store.getDictData<ItemData>(1001)->Name, "金币");
  EXPECT_EQ(store.getDictData<RoleData>(1)->Data, 8000000000);
  // Passing false silences the miss. The empty log after it covers the three loads and both hits
  // as well.
  EXPECT_EQ(store.getDictData<ItemData>(42, false), nullptr);
  EXPECT_TRUE(log_.Lines().empty());
  // The same key now logs, and the count of 1 confirms that the silent lookup left no line. A
  // missing int key is a warning, a missing text key an error.
  EXPECT_EQ(store.getDictData<ItemData>(42), nullptr);
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "找不到表：ItemData中的key：42"), 1);
  EXPECT_EQ(store.getDictData<TextData>("Nope"), nullptr);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "找不到表：TextData中的key：Nope"), 1);
  EXPECT_EQ(store.getDictData<BattleshipData>(10001), nullptr);
  EXPECT_EQ(log_.Count("找不到表：BattleshipData"), 1);

  // For a table that was not loaded, the typed call gives a view that tests false, while the call
  // by name at the end throws.
  EXPECT_FALSE(store.getDict<BattleshipData>());
  EXPECT_EQ(store.getDict<ItemData>().size(), 1u);
  EXPECT_EQ(store.getDict("ItemData").size(), 1u);
  EXPECT_EQ(store.getDictWithStringId<TextData>().Find("CoinNoEnough")->Zh, "金币不足");
  EXPECT_THROW(store.getDict("BattleshipData"), std::out_of_range);
}

TEST_F(JsonTableTest, TablesLoadOnceAndInitRunsOnce) {
  WriteResource("JSON/ItemData.json", R"({"1001": {"Id": 1001}})");
  Store store;
  store.LoadJson<ItemData>("ItemData");
  // The refused second load and the second Init, which returns false because the constructor
  // already ran it, leave the loaded row in place.
  EXPECT_THROW(store.LoadJson<ItemData>("ItemData"), TableLoadError);
  EXPECT_FALSE(store.Init());
  EXPECT_EQ(store.getDict<ItemData>().size(), 1u);
}

}  // namespace
