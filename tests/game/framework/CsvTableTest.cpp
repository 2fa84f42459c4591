// The game's CSV dialect: header, type and explanation rows, quoting, line ends, conversions, keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/data/ABStaticDataManager.h"
#include "game/framework/data/CSV/Parser.h"
#include "game/framework/data/DataParser.h"
#include "game/framework/data/TableLoadError.h"
#include "tests/support/GameFixture.h"

namespace {

// Runs CSV text through the parser and the table loader and checks the rows, messages and errors
// that come out. CSV::Parser::Run splits the text into fields, DataParser::ParseCSVToDict fills
// one CsvRow per data row through Bind(), and Describe() flattens the table to strings for
// comparison. The dialect cases share that path; later tests check the parser's accessors and a
// real table loaded through its manager.
struct CsvRow : StaticData {
  static constexpr std::string_view kTypeName = "CsvRow";
  int id = 0;
  std::string name;
  bool flag = false;
  // Starts at -1 so that a field no cell has set can be told from one set to 0.
  int count = -1;
  float ratio = 0.0f;
  int64_t total = 0;

  // Ties column names to fields. A field whose column is absent keeps its default, a column
  // without a field is skipped, and a column type that differs from the field's fails the load.
  void Bind(TableColumns& c) {
    c.Int("id", id);
    c.String("name", name);
    c.Bool("flag", flag);
    c.Int("count", count);
    c.Float("ratio", ratio);
    c.Long("total", total);
  }
};

// Each row in table order as "key:name|flag|count|ratio|total".
std::vector<std::string> Describe(const DataTable<int>& table) {
  std::vector<std::string> out;
  for (const auto& entry : table.Entries()) {
    // The entries hold their rows by base type; the cast holds only for a table parsed as CsvRow.
    const auto& r = static_cast<const CsvRow&>(*entry.row);
    out.push_back(fmt::format("{}:{}|{}|{}|{}|{}", entry.id, r.name, r.flag, r.count, r.ratio, r.total));
  }
  return out;
}

struct CsvCase {
  const char* name;
  std::string text;
  std::vector<std::string> rows;
  std::string error;  // non-empty: the load fails with this in the message
  // For a problem that is logged while the load still succeeds. The default lets most cases leave
  // it out.
  std::string logged = {};
};

void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

// GameFixture already serves as the test base, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test.
class CsvDialectTest : public skytest::GameFixture, public ::testing::WithParamInterface<CsvCase> {};

TEST_P(CsvDialectTest, ParsesTheTable) {
  const CsvCase& c = GetParam();
  try {
    DataTable<int> table = DataParser::ParseCSVToDict<CsvRow>(CSV::Parser::Run(c.text, ','));
    EXPECT_TRUE(c.error.empty()) << "expected the error: " << c.error;
    EXPECT_EQ(Describe(table), c.rows);
  } catch (const TableLoadError& e) {
    // Needed besides the search below: an empty expected text is found in any message, so an
    // unexpected error would pass.
    EXPECT_NE(c.error, "") << e.what();
    EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
  }
  if (!c.logged.empty()) {
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, c.logged), 1) << log_.Text();
  }
}

// These three rows come before the data, and errors count rows from 1 with them included, so the
// first data row is row 4.
const std::string kHead = "id,name,flag,count\nint,string,bool,int\n编号,名字,开关,数量\n";

// A separator at the line's end adds no field, so count keeps its -1, while a quoted empty cell is
// a field and reads as 0. Rows are keyed by the column named exactly "id"; without it, as with
// "Id", the key is the position from 0. An empty line is thus an ordinary row in a table without
// ids but an error in one with them. Doubled quotes inside a quoted cell are kept as two.
INSTANTIATE_TEST_SUITE_P(
    Dialect, CsvDialectTest,
    ::testing::Values(
        CsvCase{"PlainRows", kHead + "1,a,1,5\n2,b,0,6", {"1:a|true|5|0|0", "2:b|false|6|0|0"}, ""},
        CsvCase{"QuotedSeparator", kHead + "1,\"a,b\",1,5\n", {"1:a,b|true|5|0|0"}, ""},
        CsvCase{"QuotedLineFeed", kHead + "1,\"two\nlines\",1,5\n", {"1:two\nlines|true|5|0|0"}, ""},
        CsvCase{"DoubledQuotesStay", kHead + "1,\"say \"\"hi\"\"\",0,1\n", {"1:say \"\"hi\"\"|false|1|0|0"}, ""},
        CsvCase{"TrailingSeparatorAddsNoField", kHead + "1,a,1,\n", {"1:a|true|-1|0|0"}, ""},
        CsvCase{"WindowsLineEnds",
                "id,name,flag,count\r\nint,string,bool,int\r\nx,x,x,x\r\n1,a,1,5\r\n2,b,0,6\r\n",
                {"1:a|true|5|0|0", "2:b|false|6|0|0"},
                ""},
        CsvCase{"OnlyOneCountsAsTrue",
                kHead + "1,a,true,0\n2,b,,0\n3,c,1,0\n",
                {"1:a|false|0|0|0", "2:b|false|0|0|0", "3:c|true|0|0|0"},
                ""},
        CsvCase{"EmptyNumberIsZero", kHead + "1,a,1,\"\"\n2,b,1,-3\n", {"1:a|true|0|0|0", "2:b|true|-3|0|0"}, ""},
        CsvCase{"CapitalIdKeysByPosition",
                "Id,name\nint,string\nx,x\n7,a\n9,b\n",
                {"0:a|false|-1|0|0", "1:b|false|-1|0|0"},
                ""},
        CsvCase{"RepeatedIdKeepsTheFirst",
                kHead + "5,first,1,1\n5,second,1,2\n6,other,0,3\n",
                {"5:first|true|1|0|0", "6:other|false|3|0|0"},
                "",
                "重复的key = 5"},
        CsvCase{"LastRowStillInQuotesIsDropped", kHead + "1,a,1,1\n2,\"open,0,0", {"1:a|true|1|0|0"}, ""},
        CsvCase{"EmptyLineIsARowWithoutFields",
                "name\nstring\nx\na\n\nb\n",
                {"0:a|false|-1|0|0", "1:|false|-1|0|0", "2:b|false|-1|0|0"},
                ""},
        CsvCase{"TypeNamesIgnoreCaseOrAreFullNames",
                "id,name,ratio,total,flag\nINT,String,System.Single,Long,System.Boolean\nx\n1,a,0.25,-9000000000,1\n",
                {"1:a|true|-1|0.25|-9000000000"},
                ""},
        CsvCase{"ColumnsWithoutAFieldAreSkipped",
                "id,comment,name\nint,float,string\nx\n1,2.5,a\n",
                {"1:a|false|-1|0|0"},
                ""},
        CsvCase{"NoDataRows", kHead, {}, ""},
        CsvCase{"UnknownTypeName", "id,name\nint,integer\nx\n", {}, "error type:integer"},
        CsvCase{"FullNamesAreCaseSensitive", "id,name\nint,system.string\nx\n", {}, "error type:system.string"},
        CsvCase{"RowLongerThanTheTypeRow",
                "id,name\nint,string\nx\n1,a,extra\n",
                {},
                "row 4 has more fields than the type row"},
        CsvCase{"ValueThatDoesNotParse", kHead + "1,a,1,lots\n", {}, "row 4, column count: \"lots\" is not an int"},
        CsvCase{"ColumnTypeDiffersFromTheField",
                "id,count\nint,string\nx\n1,5\n",
                {},
                "row 4, column count: the column type differs from the field's (int)"},
        CsvCase{"KeyedRowWithoutFields", "id,name\nint,string\nx\n\n", {}, "row 4 has no id"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvParserTest, AccessorsByPositionAndName) {
  CSV::Content content = CSV::Parser::Run("id,name\nint,string\nexplain,it\n3,a\n", ',');
  // Only data rows count; the header, type and explanation rows are left out.
  ASSERT_EQ(content.Length(), 1u);
  const CSV::Collection& row = content[0];
  EXPECT_EQ(row.Length(), 2u);
  EXPECT_EQ(row[0].To<int32_t>(), 3);
  EXPECT_EQ(row["name"]->To<std::string>(), "a");
  // A name that is not found gives a null pointer, whereas a position out of range throws.
  EXPECT_EQ(row["missing"], nullptr);
  EXPECT_EQ(row.GetHeaders(), (std::vector<std::string>{"id", "name"}));
  EXPECT_EQ(content._explainCollection->m_Items[0].To<std::string>(), "explain");
  EXPECT_THROW(row[2], std::out_of_range);
  EXPECT_THROW(content[1], std::out_of_range);
  // To() does not convert: the cell was parsed as an int by its type row, so asking for text
  // throws. An empty item gives no value instead.
  EXPECT_THROW(row[0].To<std::string>(), std::bad_variant_access);
  EXPECT_FALSE(CSV::Item().To<int32_t>().has_value());
}

class AbTestTableTest : public skytest::GameFixture {};

TEST_F(AbTestTableTest, LoadsTheExperimentsKeyedByPosition) {
  // Must be written before Instance(), which loads the table. The header has no id column, so the
  // two rows get the keys 0 and 1.
  WriteResource("CSV/abtest.csv",
                "name,div,key,do_exp_in_andoid,do_exp_in_ios,default_andriod_exp_group,default_ios_exp_group,"
                "default_editor_exp_group,group_count,group1,group2,group3,group4,group5\n"
                "string,string,string,int,int,int,int,int,int,string,string,string,string,string\n"
                "实验名,分流,键,安卓,苹果,安卓默认,苹果默认,编辑器默认,组数,组1,组2,组3,组4,组5\n"
                "新手引导,div1,guide_exp,1,0,1,1,1,2,1-开,2-关,,,\n"
                "礼盒间隔,div2,gift_exp,1,0,2,1,1,3,1-短,2-中,3-长,,\n");
  auto& manager = ABStaticDataManager::Instance();
  auto rows = manager.getDict<ABTestSData>();
  ASSERT_EQ(rows.size(), 2u);
  const ABTestSData* gift = manager.getDictData<ABTestSData>(1);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->key, "gift_exp");
  EXPECT_EQ(gift->group_count, 3);
  EXPECT_EQ(gift->group3, "3-长");
  // The row ends in two separators: the first closes an empty group4, and the last adds no field
  // for group5.
  EXPECT_EQ(gift->group4, "");
  EXPECT_EQ(manager.getDictData<ABTestSData>(0)->name, "新手引导");
  EXPECT_FALSE(manager.Init());  // loaded once
}

TEST_F(AbTestTableTest, ABadCellFailsTheLoadNamingTheTable) {
  WriteResource("CSV/abtest.csv", "name,group_count\nstring,int\nx\nguide,two\n");
  try {
    ABStaticDataManager::Instance();
    FAIL() << "no error";
  } catch (const TableLoadError& e) {
    // The loader's message gains the table's name in front; the row and column come from the
    // parsing.
    EXPECT_STREQ(e.what(), "abtest: row 4, column group_count: \"two\" is not an int");
  }
  // A failed load must leave no half-filled instance registered.
  EXPECT_FALSE(ABStaticDataManager::HasInstance());
}

}  // namespace
