// Loading every configuration table at start-up: the 21 JSON tables and the A/B table, at the sizes of
// the game's data (50 ships, 100 levels, ...), written to a temporary folder first. Budget: 30 ms.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/data/ABStaticDataManager.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/singleton/SingletonRegistry.h"

namespace {

namespace fs = std::filesystem;

// Builds one JSON table of `count` rows from a row pattern filled with the row's index from 1.
template <class RowFn>
std::string Table(int count, RowFn row) {
  // JSON allows no comma after the last member: with three rows, commas follow rows 1 and 2 only.
  // The row function supplies the key as well as the object.
  std::string text = "{\n";
  for (int i = 1; i <= count; ++i) text += row(i) + (i < count ? ",\n" : "\n");
  return text + "}";
}

void Write(const fs::path& root, const std::string& path, const std::string& text) {
  fs::create_directories((root / path).parent_path());
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // when Write returns.
  std::ofstream(root / path, std::ios::binary) << text;
}

void WriteTables(const fs::path& root) {
  // A decimal number of n + 1 digits.
  auto digits = [](int n) {
    // digits(2) gives "155": a 1 followed by n fives. The length sets the magnitude, which lets
    // the tables hold numbers far beyond 64 bits.
    std::string text(static_cast<size_t>(n) + 1, '5');
    text.front() = '1';
    return text;
  };
  Write(
      root, "JSON/BattleshipData.json", Table(50, [&](int i) {
        // Doubled braces print as single ones, and {0} serves as both key and Id. Row 50 becomes
        // ship 10050 with a 27-digit attack, an attack speed of 500 and a 29-digit base price; the
        // big numbers are quoted because they would not fit an ordinary JSON number.
        return fmt::format(
            R"("{0}": {{"Id": {0}, "Level": {1}, "Name": "战舰{1}", "_Attack": "{2}", "AttackSpeed": {3}, "BulletSpeed": 900,)"
            R"( "_BasePrice": "{4}", "Diamond": {5}, "ShipImage": "Ship{0}", "BulletImage": "Bullet{1}", "BulletColor": "#ffdc45",)"
            R"( "AttackSpeedShow": {6}, "AttackShow": {7}, "_Power": "{8}"}})",
            10000 + i, i, digits(i / 2 + 1), 1000 - i * 10, digits(i / 2 + 3), i * 5, i % 10, i * 2, digits(i / 2 + 2));
      }));
  Write(root, "JSON/BuffData.json", Table(3, [](int i) {
          return fmt::format(
              R"("{0}": {{"Id": {0}, "Name": "增益{1}", "Time": 300, "Diamond": 20, "VR": true, "UpgradeData": 2}})",
              1000 + i, i);
        }));
  Write(
      root, "JSON/FreeturntableData.json", Table(8, [](int i) {
        // The two weights run in opposite directions: Weight rises from 11 to 18 while
        // WeightDouble falls from 19 to 12.
        return fmt::format(
            R"("{0}": {{"Id": {0}, "Name": "奖品{0}", "Item": 1001, "Count": {1}, "Weight": {2}, "WeightDouble": {3}, "Image": "prize{0}"}})",
            i, i * 100, 10 + i, 20 - i);
      }));
  Write(root, "JSON/ItemData.json", Table(10, [](int i) {
          return fmt::format(R"("{0}": {{"Id": {0}, "Name": "道具{0}", "Image": "item{0}"}})", 1000 + i);
        }));
  // Three rows in a row share one range of ship levels. Rows 4, 5 and 6 all cover 6 to 11, with
  // Money 0, 1, 2 and Weight 6, 4, 2. Neighbouring ranges meet at their ends: 1 to 6, then 6 to
  // 11.
  auto band = [](int i) {
    const int low = (i - 1) / 3 * 5 + 1;
    return fmt::format(
        R"("{0}": {{"Id": {0}, "TopShipLevelMin": {1}, "TopShipLevelMax": {2}, "Money": {3}, "Weight": {4}}})", i, low,
        low + 5, (i - 1) % 3, 6 - (i - 1) % 3 * 2);
  };
  Write(root, "JSON/GiftboxData.json", Table(33, band));
  Write(root, "JSON/AdgiftboxData.json", Table(33, band));
  Write(
      root, "JSON/LevelData.json", Table(100, [&](int i) {
        // The hundred levels form twenty stages of five, so row 7 is stage 2, level 2. Every fifth
        // row names boss 9001 and the others have 0. Monster counts grow by integer division: row
        // 100 has 30 of kind "1" and 14 of kind "2".
        return fmt::format(
            R"("{0}": {{"Id": {0}, "Stage": {1}, "Level": {2}, "Type": 1, "Monster": {{"1": {3}, "2": {4}, "3": 2}}, "Boss": {5},)"
            R"( "Blood": {6}, "Coin": {7}, "_CoinsPerSecond": "{8}"}})",
            i, (i - 1) / 5 + 1, (i - 1) % 5 + 1, 5 + i / 4, 2 + i / 8, i % 5 == 0 ? 9001 : 0, 1.0 + i * 0.15,
            1.0 + i * 0.1, digits(i / 3 + 1));
      }));
  Write(
      root, "JSON/MonsterData.json", Table(30, [&](int i) {
        // Boss is passed as the text true or false and printed without quotes, which makes it a
        // JSON boolean. Row 4 is monster 9004, with Type 0 and Boss true.
        return fmt::format(
            R"("{0}": {{"Id": {0}, "Type": {1}, "Boss": {2}, "Name": "怪物{0}", "Image": "monster{0}", "_Blood": "{3}",)"
            R"( "SpeedMin": 20, "SpeedMax": 40, "Coin": {4}, "Action": "walk", "EffectFile": "boom", "EffectColor": "#ff5627"}})",
            9000 + i, i % 4, i % 4 == 0 ? "true" : "false", digits(i / 3 + 2), i * 3);
      }));
  Write(root, "JSON/OtherData.json", Table(30, [](int i) {
          return fmt::format(R"("{0}": {{"Id": {0}, "Data": {1}, "Info": "设置{0}的说明文字"}})", i, i * 60);
        }));
  Write(root, "JSON/RedData.json", Table(10, [](int i) {
          // The product is a double printed in its shortest exact form, so row 3 holds
          // 0.8999999999999999 and not 0.9.
          return fmt::format(R"("{0}": {{"Id": {0}, "Name": "红包{0}", "Money": {1}, "Show": true, "NewUser": 0}})", i,
                             0.3 * i);
        }));
  Write(root, "JSON/ShopData.json", Table(50, [](int i) {
          // The second and third limits trail the first by 2 and 4 levels but never fall below 1:
          // row 5 has 5, 3 and 1, row 50 has 50, 48 and 46.
          return fmt::format(R"("{0}": {{"Id": {0}, "DiamondBuyMax": {0}, "VRBuyMax": {1}, "CoinBuyMax": {2}}})", i,
                             i > 2 ? i - 2 : 1, i > 4 ? i - 4 : 1);
        }));
  Write(root, "JSON/SigninData.json", Table(7, [](int i) {
          return fmt::format(R"("{0}": {{"Id": {0}, "Day": "第{0}天", "Name": "签到", "Item": 1002, "Count": {1}}})", i,
                             i * 10);
        }));
  Write(
      root, "JSON/SkillData.json", Table(60, [](int i) {
        // Sixty rows are three skills of twenty levels each: row 21 is skill 1002 at level 1.
        return fmt::format(
            R"("{0}": {{"Id": {0}, "SkillId": {1}, "Name": "科技", "Info": "提升火力", "Level": {2}, "Data": {3}, "Diamond": {4}}})",
            i, 1001 + (i - 1) / 20, (i - 1) % 20 + 1, i * 2, i * 10);
      }));
  Write(
      root, "JSON/TaskData.json", Table(75, [](int i) {
        // Seventy-five rows are fifteen task types of five steps each: row 6 is type 10002, step
        // 1, with a target of 18. Reward is a nested object keyed by item id.
        return fmt::format(
            R"("{0}": {{"Id": {0}, "Order": {0}, "Online": false, "TypeOrder": {1}, "Info": "完成任务{0}", "TaskType": {2},)"
            R"( "Data": {3}, "Reward": {{"1001": 500, "1002": 5}}, "Activity": 10, "JumpPop": 0, "JumpPopInfo": ""}})",
            i, (i - 1) % 5 + 1, 10001 + (i - 1) / 5, i * 3);
      }));
  Write(root, "JSON/SoundData.json", Table(15, [](int i) {
          // These rows, like the texts below, are keyed by a string and not by a number.
          return fmt::format(R"("sound{0}": {{"Id": "sound{0}", "FileName": "sound{0}", "Cycle": false, "Loud": 80}})",
                             i);
        }));
  Write(root, "JSON/TextData.json", Table(150, [](int i) {
          return fmt::format(R"("text{0}": {{"Id": "text{0}", "Zh": "这是第{0}条游戏里的提示文字，金币不足时显示"}})",
                             i);
        }));
  Write(
      root, "JSON/RoleData.json", Table(100, [&](int i) {
        // Rows here have no Id; the level is the key.
        return fmt::format(
            R"("{0}": {{"Level": {0}, "_Attack": "{1}", "AttackSpeed": 500, "Crit": 10, "CritMultiple": 1.5, "UpgradeLevel": {0}, "Data": {2}}})",
            i, digits(i / 4 + 1), i * 1000);
      }));
  Write(
      root, "JSON/RolebuffData.json", Table(60, [](int i) {
        // Split like the skills, twenty levels to a buff. The BuffId values 1001 to 1003 are the
        // same three ids that the RolebuffinfoData rows carry.
        return fmt::format(
            R"("{0}": {{"Id": {0}, "BuffLevel": {1}, "BuffId": {2}, "Name": "技能", "Time": 10, "Attack": 1.2, "Speed": 1.1,)"
            R"( "CD": 30, "UpgradeLevel": 1, "Data": 20}})",
            i, (i - 1) % 20 + 1, 1001 + (i - 1) / 20);
      }));
  Write(root, "JSON/ActivityData.json", Table(5, [](int i) {
          return fmt::format(R"("{0}": {{"Id": {0}, "Activity": {1}, "Reward": {{"1002": {2}}}, "VR": 1}})", i, i * 20,
                             i * 10);
        }));
  Write(root, "JSON/RolebuffinfoData.json", Table(3, [](int i) {
          return fmt::format(R"("{0}": {{"BuffId": {0}, "Name": "技能{1}", "Image": "skill{1}", "Info": "说明"}})",
                             1000 + i, i);
        }));
  Write(root, "JSON/RedcointaskData.json", Table(45, [](int i) {
          // The keys id and amount are written in lower case here, unlike the other tables.
          // Integer division lets requirements repeat: rows 2 and 3 both ask for ship level 2.
          return fmt::format(R"("{0}": {{"id": {0}, "amount": {1}, "BattleshipLevel": {2}, "RoleLevel": {3}}})", i,
                             i * 30, i / 2 + 1, i / 3 + 1);
        }));
  // Three lines come before the data: column names, column types and readable labels. All have
  // fourteen columns, and a data row must have as many.
  std::string abtest =
      "name,div,key,do_exp_in_andoid,do_exp_in_ios,default_andriod_exp_group,default_ios_exp_group,"
      "default_editor_exp_group,group_count,group1,group2,group3,group4,group5\n"
      "string,string,string,int,int,int,int,int,int,string,string,string,string,string\n"
      "实验,分流,键,安卓,苹果,安卓默认,苹果默认,编辑器默认,组数,组1,组2,组3,组4,组5\n";
  // Each test has three groups, so the two commas at the end leave group4 and group5 empty and
  // keep the column count at fourteen.
  for (int i = 1; i <= 13; ++i) abtest += fmt::format("实验{0},div{0},exp_{0},1,0,1,1,1,3,1-甲,2-乙,3-丙,,\n", i);
  Write(root, "CSV/abtest.csv", abtest);
}

// The tables are written once, outside the measured loop. Each pass drops the singletons and asks
// for them again, so the time covers reading and parsing the files as well as clearing the
// previous pass.
void BM_LoadAllTables(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
  char pattern[] = "/tmp/skyhull-tables-XXXXXX";
  const fs::path root = mkdtemp(pattern);
  WriteTables(root);
  engine::EngineConfig config;
  // Set before the engine is built, since the configuration is moved into it on the next line.
  config.resourceRoot = root;
  engine::Engine eng(std::move(config));
  size_t rows = 0;
  for (auto _ : state) {
    SingletonRegistry::ResetAll();
    // The sum covers the ships and the A/B tests only, so the reported counter is not the number
    // of rows in all tables. Using it also keeps the two calls from being optimised away.
    rows = ShooterDataManager::Instance().getDict<BattleshipData>().size() +
           ABStaticDataManager::Instance().getDict<ABTestSData>().size();
    benchmark::DoNotOptimize(rows);
  }
  // Leaves no loaded tables behind in the process once the measurement is over.
  SingletonRegistry::ResetAll();
  fs::remove_all(root);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
