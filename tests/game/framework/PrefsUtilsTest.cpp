// The typed settings layer: defaults written back on read, initialise-or-add, text encodings, records.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "game/framework/prefs/PersistenKeys.h"
#include "game/framework/prefs/PrefsUtils.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "tests/support/GameFixture.h"

namespace {

using Store = engine::MemorySettingsStore;

class PrefsUtilsTest : public skytest::GameFixture {};

// One operation on a store prepared by `before`, with the answer and what the store holds afterwards.
struct PrefsCase {
  const char* name;
  std::function<void(Store&)> before;
  std::function<std::string()> op;  // the answer, as text
  std::string answer;
  // The text names the kind as well as the value, so a number saved as "int 1" does not match one
  // saved as "string \"1\"".
  std::optional<std::string> stored;  // the text form of "K" afterwards; nullopt: missing
};

// gtest finds this by argument lookup and prints the case name on failure instead of the raw bytes
// of the struct.
void PrintTo(const PrefsCase& c, std::ostream* os) { *os << c.name; }

// Turns whatever is stored into one comparable line. The kind is asked first, so each getter is
// only used on a value of its own type.
std::string StoredText(const Store& s, std::string_view key) {
  switch (s.KindOf(key)) {
    case Store::Kind::Int:
      return "int " + std::to_string(s.GetInt(key));
    case Store::Kind::Float:
      // fmt prints the shortest text that reads back as the same float, so 0.5f gives "0.5" where
      // std::to_string would give "0.500000".
      return "float " + fmt::format("{}", s.GetFloat(key));
    case Store::Kind::String:
      return "string \"" + s.GetString(key) + "\"";
    case Store::Kind::None:
      break;
  }
  // The same word is the fallback for an empty `stored` in the test below, so the two must stay
  // identical.
  return "missing";
}

class PrefsCaseTest : public PrefsUtilsTest, public ::testing::WithParamInterface<PrefsCase> {};

TEST_P(PrefsCaseTest, AnswersAndStores) {
  const PrefsCase& c = GetParam();
  // An empty function is accepted as well as one that does nothing; both leave the store as the
  // fixture made it.
  if (c.before) c.before(*store_);
  // The operation has to run before the store is inspected, since even the Get calls may write to
  // it.
  EXPECT_EQ(c.op(), c.answer);
  EXPECT_EQ(StoredText(*store_, "K"), c.stored.value_or("missing"));
}

std::string B(bool b) { return b ? "true" : "false"; }
void Nothing(Store&) {}

// The Add calls return true only if a usable value was there to add to. Otherwise they store the
// default, leave the amount out and return false: adding 5 to a missing key with default 0 stores
// 0, not 5. INT32_MIN as the default is special and stores nothing. Int and long sums wrap, so
// INT32_MAX plus 1 gives -2147483648, while big integers grow past 64 bits. Longs and big integers
// are kept as decimal text, and for longs an empty, damaged or too large text counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsCaseTest,
    ::testing::Values(
        PrefsCase{"GetIntWritesTheDefault", Nothing, [] { return std::to_string(PrefsUtils::GetInt("K", 1)); }, "1",
                  "int 1"},
        PrefsCase{"GetIntKeepsAStoredValue", [](Store& s) { s.SetInt("K", 7); },
                  [] { return std::to_string(PrefsUtils::GetInt("K", 1)); }, "7", "int 7"},
        PrefsCase{"AddIntOnMissingOnlyStoresTheDefault", Nothing, [] { return B(PrefsUtils::AddInt("K", 5, 0)); },
                  "false", "int 0"},
        PrefsCase{"AddIntOnPresentAdds", [](Store& s) { s.SetInt("K", 0); },
                  [] { return B(PrefsUtils::AddInt("K", 5, 0)); }, "true", "int 5"},
        PrefsCase{"AddIntWithTheSmallestIntStoresNothing", Nothing,
                  [] { return B(PrefsUtils::AddInt("K", 5, INT32_MIN)); }, "false", std::nullopt},
        PrefsCase{"AddIntWraps", [](Store& s) { s.SetInt("K", INT32_MAX); },
                  [] { return B(PrefsUtils::AddInt("K", 1, 0)); }, "true", "int -2147483648"},
        PrefsCase{"GetFloatWritesTheDefault", Nothing,
                  [] { return fmt::format("{}", PrefsUtils::GetFloat("K", 0.5f)); }, "0.5", "float 0.5"},
        PrefsCase{"GetBoolWritesOneOrZero", Nothing, [] { return B(PrefsUtils::GetBool("K", true)); }, "true", "int 1"},
        PrefsCase{"GetBoolIsTrueOnlyForOne", [](Store& s) { s.SetInt("K", 2); },
                  [] { return B(PrefsUtils::GetBool("K", true)); }, "false", "int 2"},
        PrefsCase{"GetStringWritesTheDefault", Nothing, [] { return PrefsUtils::GetString("K", "游客登录"); },
                  "游客登录", "string \"游客登录\""},
        PrefsCase{"GetLongWritesDecimalText", Nothing, [] { return std::to_string(PrefsUtils::GetLong("K", -1500)); },
                  "-1500", "string \"-1500\""},
        PrefsCase{"GetLongOfEmptyTextIsMissing", [](Store& s) { s.SetString("K", ""); },
                  [] { return std::to_string(PrefsUtils::GetLong("K", 3)); }, "3", "string \"3\""},
        PrefsCase{"AddLongOnEmptyTextIsMissing", [](Store& s) { s.SetString("K", ""); },
                  [] { return B(PrefsUtils::AddLong("K", 10, 0)); }, "false", "string \"0\""},
        PrefsCase{"AddLongWraps", [](Store& s) { s.SetString("K", "9223372036854775807"); },
                  [] { return B(PrefsUtils::AddLong("K", 1, 0)); }, "true", "string \"-9223372036854775808\""},
        PrefsCase{"AddLongOnDamagedTextStartsOver", [](Store& s) { s.SetString("K", "12abc"); },
                  [] { return B(PrefsUtils::AddLong("K", 10, 7)); }, "false", "string \"7\""},
        PrefsCase{"GetLongBeyondALongStartsOver", [](Store& s) { s.SetString("K", "99999999999999999999"); },
                  [] { return std::to_string(PrefsUtils::GetLong("K", 4)); }, "4", "string \"4\""},
        PrefsCase{"GetBigIntegerWritesTheDefault", Nothing,
                  [] { return PrefsUtils::GetBigInteger("K", 200).ToString(); }, "200", "string \"200\""},
        PrefsCase{"AddBigIntegerSpends", [](Store& s) { s.SetString("K", "1000"); },
                  [] { return B(PrefsUtils::AddBigInteger("K", engine::BigInteger(-600), 0)); }, "true",
                  "string \"400\""},
        PrefsCase{"AddBigIntegerBeyondSixtyFourBits", [](Store& s) { s.SetString("K", "99999999999999999999"); },
                  [] { return B(PrefsUtils::AddBigInteger("K", engine::BigInteger(1), 0)); }, "true",
                  "string \"100000000000000000000\""},
        PrefsCase{"AddBigIntegerOnMissingOnlyStoresTheDefault", Nothing,
                  [] { return B(PrefsUtils::AddBigInteger("K", engine::BigInteger(50), 200)); }, "false",
                  "string \"200\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A record as the progress helpers store them.
struct CellRecord {
  // The test below fills this struct by position, so reordering the fields would change what its
  // values mean.
  int itemId = 0;
  int gridId = 0;
  bool locked = false;
};
void to_json(engine::Json& j, const CellRecord& r) {
  // The pairs are written to the store in this order, and the test compares the complete text, so
  // their order matters as much as their names.
  j = engine::Json{{"itemId", r.itemId}, {"gridId", r.gridId}, {"locked", r.locked}};
}
void from_json(const engine::Json& j, CellRecord& r) {
  // itemId and gridId are required, because `at` throws on an absent key. locked may be absent and
  // then reads as false.
  r.itemId = j.at("itemId").get<int>();
  r.gridId = j.at("gridId").get<int>();
  r.locked = j.value("locked", false);
}

TEST_F(PrefsUtilsTest, RecordsAreCompactJsonInDeclarationOrder) {
  PrefsUtils::SetObject("GridInfo", CellRecord{10001, 0, true});
  // Compact means no spaces or line breaks; the text is compared character by character.
  EXPECT_EQ(store_->GetString("GridInfo"), R"({"itemId":10001,"gridId":0,"locked":true})");
  auto back = PrefsUtils::GetObject<CellRecord>("GridInfo");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->itemId, 10001);
  EXPECT_TRUE(back->locked);
}

TEST_F(PrefsUtilsTest, GetObjectOfAMissingKeyStoresTheEmptyTextAndGivesNoRecord) {
  // The second argument does not reach the store: the key is created with an empty text, and the
  // caller gets no record.
  EXPECT_FALSE(PrefsUtils::GetObject<CellRecord>("LevelInfo", "ignored").has_value());
  EXPECT_TRUE(store_->Has("LevelInfo"));
  // The "?" fallback separates a stored empty text from a missing key, which would come back as
  // "?".
  EXPECT_EQ(store_->GetString("LevelInfo", "?"), "");
  // Text that does not parse gives no record, just like a missing key, but it also leaves a log
  // entry naming the key.
  store_->SetString("LevelInfo", "{broken");
  EXPECT_FALSE(PrefsUtils::GetObject<CellRecord>("LevelInfo").has_value());
  EXPECT_TRUE(log_.Contains("the record under \"LevelInfo\" does not read"));
}

TEST_F(PrefsUtilsTest, ExistAndDelete) {
  EXPECT_FALSE(PrefsUtils::IsExist("K"));
  PrefsUtils::SetBool("K", false);
  EXPECT_TRUE(PrefsUtils::IsExist("K"));
  // The fallback of 9 differs from the expected 0, so this checks that false was written as an int
  // and not merely left out.
  EXPECT_EQ(store_->GetInt("K", 9), 0);
  PrefsUtils::DeleteKey("K");
  // Deleting removes the key altogether; it does not put a default in its place.
  EXPECT_FALSE(PrefsUtils::IsExist("K"));
}

TEST_F(PrefsUtilsTest, MaxLevelDefaultsToOneAndIsWrittenBack) {
  EXPECT_EQ(UserInfoManager::Instance().MaxLevel(), 1);
  // The read above must come first, as it is what writes the default. The fallback here is 0, so
  // an answer of 1 can only come from the store.
  EXPECT_EQ(store_->GetInt(PersistenKeys::MaxLevel, 0), 1);
  UserInfoManager::Instance().SetMaxLevel(12);
  // Once a value is stored it wins over the default of 1, so the setter's 12 is what comes back.
  EXPECT_EQ(UserInfoManager::Instance().MaxLevel(), 12);
}

}  // namespace
