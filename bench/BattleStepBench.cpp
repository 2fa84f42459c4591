// One battle frame step at game speed 6 (spawning, the firing slots, the bullets, the monsters' moves,
// the planet check) with 200 monsters, 1,000 bullets in flight and a top ship on every firing slot.
// Budget: 1 ms on one core. Between steps (not timed) the engine runs its frame so that effects finish,
// the monsters go back to their places and the bullets are topped up to 1,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/math/BigInteger.h"
#include "game/framework/GameController.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/Bullet.h"
#include "game/gameplay/shooter/BulletController.h"
#include "game/gameplay/shooter/FightCannonController.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/gameplay/shooter/Monster.h"
#include "game/gameplay/shooter/MonsterController.h"

namespace {

constexpr int kMonsters = 200;
constexpr int kBullets = 1000;
constexpr int kSpeed = 6;
constexpr const char* kSlotsBusy =
    R"([{"itemId":10050,"gridId":10},{"itemId":10050,"gridId":11},{"itemId":10050,"gridId":12},)"
    R"({"itemId":10050,"gridId":13},{"itemId":10050,"gridId":14}])";

void BM_BattleStep(benchmark::State& state) {
  HeadlessGame game(kSlotsBusy);
  if (!game.Ok()) {
    state.SkipWithError("the main scene did not load");
    return;
  }
  GameController& root = *GameController::Instance();
  root.GameSpeed = kSpeed;
  LevelManager& level = *LevelManager::Instance();
  level.planet.Reset();  // no stage restart in the middle of the measurement
  MonsterController& monsters = MonsterController::Instance();
  BulletController& bullets = BulletController::Instance();
  ItemManager& items = ItemManager::Instance();
  const BattleshipData& ship = *ShooterDataManager::Instance().getDictData<BattleshipData>(10050);

  std::mt19937 rng(7u);
  std::uniform_real_distribution<float> x(-300.0f, 300.0f);
  std::uniform_real_distribution<float> y(-20.0f, 600.0f);
  std::vector<engine::Vector3> places;
  std::vector<Monster*> live;
  const engine::BigInteger endless = engine::BigInteger::Pow(10, 60);
  for (int i = 0; i < kMonsters; ++i) {
    Monster* m = items.NewMonster(1101, 1.0f);
    m->blood = endless;
    places.push_back({x(rng), y(rng), 0.0f});
    m->SetPosition(places.back());
    live.push_back(m);
  }
  const auto topUp = [&] {
    for (size_t i = 0; i < live.size(); ++i) live[i]->SetPosition(places[i]);
    for (size_t i = bullets.activeBullets.size(); i < kBullets; ++i) {
      Bullet* b = items.NewBullet(ship);
      b->GetTransform().SetPosition({x(rng), y(rng) - 200.0f, 0.0f});
      b->SetTarget(live[i % live.size()]);
      bullets.activeBullets.emplace_back(b);
    }
  };
  const float delta = static_cast<float>(kSpeed) / 60.0f;
  const auto step = [&] {
    level.TrySpawnMonster(delta);
    if (FightCannonController* slots = FightCannonController::Instance()) slots->OnUpdate(delta);
    bullets.OnUpdate(delta);
    root.UpdateList.Tick(delta);
    level.CheckEnemyHitPlanet();
  };
  // Until the effects' pools have grown to what this battle keeps alive.
  for (int i = 0; i < 120; ++i) {
    game.Engine().Tick(1.0f / 60.0f);
    topUp();
    step();
  }
  const int hits = level.totalHitBullet;
  for (auto _ : state) {
    state.PauseTiming();
    game.Engine().Tick(1.0f / 60.0f);
    topUp();
    state.ResumeTiming();
    step();
  }
  state.counters["hits_per_step"] =
      static_cast<double>(level.totalHitBullet - hits) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["monsters"] = static_cast<double>(monsters.activeMonsterList.size());
  state.counters["bullets"] = static_cast<double>(bullets.activeBullets.size());
}
BENCHMARK(BM_BattleStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
