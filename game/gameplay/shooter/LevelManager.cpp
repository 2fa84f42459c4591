#include "game/gameplay/shooter/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/framework/GameController.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/data/tables/MonsterData.h"
#include "game/framework/data/tables/OtherData.h"
#include "game/framework/data/tables/RoleData.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/platform/ToastUtils.h"
#include "game/framework/prefs/PrefsUtils.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/framework/time/TimeUtils.h"
#include "game/framework/ui/ActionEnum.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/BulletController.h"
#include "game/gameplay/shooter/FightCannonController.h"
#include "game/gameplay/shooter/Fighter.h"
#include "game/gameplay/shooter/Monster.h"
#include "game/gameplay/shooter/MonsterController.h"

SKY_REGISTER_COMPONENT(LevelManager);

namespace {

// OtherData rows of the waves; the gaps are stored in tenths of a second.
constexpr int kMonsterPerWaveRow = 6;
constexpr int kSpawnCdMinRow = 7;
constexpr int kSpawnCdMaxRow = 8;
constexpr int kCdPerWaveRow = 9;
constexpr float kStagePassDelay = 0.5f;
constexpr const char* kLevelDurationKey = "LevelDuration";
constexpr const char* kFailureToast = "防守失败，请重新再来";

int OtherDataValue(int id) {
  const OtherData* row = ShooterDataManager::Instance().getDictData<OtherData>(id);
  return row ? row->Data : 0;
}

double NowSeconds() { return static_cast<double>(TimeUtils::GetTimeStamp()) / 1000.0; }

}  // namespace

void LevelManager::Bind(engine::Fields& f) {
  f.Ref("SpawnPointLeft", SpawnPointLeft);
  f.Ref("SpawnPointRight", SpawnPointRight);
  f.Ref("coinTarget", coinTarget);
  f.Ref("monsterLayer", monsterLayer);
  f.Ref("bulletLayer", bulletLayer);
  f.Ref("effectLayer", effectLayer);
  f.Ref("dropLayer", dropLayer);
  f.Ref("planet", planet);
}

void LevelManager::PutOnLayer(engine::Transform& transform, Layer layer) {
  const LevelManager* level = Instance();
  if (!level) return;
  const engine::Ref<engine::Transform>* refs[] = {&level->monsterLayer, &level->bulletLayer, &level->effectLayer,
                                                  &level->dropLayer};
  engine::Transform* parent = refs[static_cast<int>(layer)]->Get();
  if (parent && transform.Parent() != parent) transform.SetParent(parent);
}

void LevelManager::Initialize() {
  gameStartTime = NowSeconds();
  monsterPerWave = OtherDataValue(kMonsterPerWaveRow);
  monsterSpawnCdMin = static_cast<float>(OtherDataValue(kSpawnCdMinRow)) / 10.0f;
  monsterSpawnCdMax = static_cast<float>(OtherDataValue(kSpawnCdMaxRow)) / 10.0f;
  CdPerWave = OtherDataValue(kCdPerWaveRow);
}

void LevelManager::StartLevel(LevelInfo info) {
  ShooterDataManager& data = ShooterDataManager::Instance();
  // The row first: a record without a row (an old save, a debug jump) would be saved and break every
  // later start.
  const LevelData* row = data.GetLevelData(info.stage, info.level);
  if (!row) {
    engine::Log::Errorf("StartLevel: no level {}-{}; starting at 1-1", info.stage, info.level);
    info = LevelInfo{};
    row = data.GetLevelData(info.stage, info.level);
    if (!row) {
      engine::Log::Error("StartLevel: the level table has no level 1-1");
      return;
    }
  }

  // The hero flies from the stage of its first row on.
  GameController* game = GameController::Instance();
  if (Fighter* hero = game ? game->fighter.Get() : nullptr) {
    const RoleData* firstRole = data.getDictData<RoleData>(1);
    hero->GetObject().SetActive(firstRole && info.stage >= firstRole->UpgradeLevel);
  }
  // The hero upgrade dialog, when it is the current one, hears "UpdateFighterInfo" and
  // "UpdateFighterSkillInfo" here; a first level records "v_gameLevel_levelStart".

  WaitSpawnBoss = 0;
  currentWaveSpawnCount = 0;
  levelInfo_ = info;
  ShootGamePersistenDataHelper::SetLevelInfo(levelInfo_);
  waitSpawnMonsters.clear();
  waitShootMonsters.clear();

  currentLevelDatas = row;
  if (ShootGameStateManager* states = ShootGameStateManager::Instance()) states->FireAction(ActionEnum::UpdateLevel);

  WaitSpawnBoss = row->Boss;
  if (WaitSpawnBoss != 0) ++waitShootMonsters[WaitSpawnBoss];

  engine::Random& random = engine::Engine::Current().GetRandom();
  const auto& byType = data.monsterByTypeDic();
  for (const auto& [monsterType, count] : row->Monster) {
    const auto kinds = byType.find(monsterType);
    if (kinds == byType.end() || kinds->second.empty()) {
      engine::Log::Errorf("StartLevel: level {}-{} names monster type {}, which has no monsters", info.stage,
                          info.level, monsterType);
      continue;
    }
    const auto& candidates = kinds->second;
    for (int i = 0; i < count; ++i) {
      const int id = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))]->Id;
      waitSpawnMonsters.push_back(id);
      ++waitShootMonsters[id];
    }
  }
  DebugLevelBegin();
}

void LevelManager::TrySpawnMonster(float delta) {
  SpawnTick -= delta;
  if (SpawnTick > 0.0f) return;
  if (WaitSpawnBoss != 0) {
    const int boss = WaitSpawnBoss;
    WaitSpawnBoss = 0;
    currentWaveSpawnCount = monsterPerWave - 1;
    SpawnMonster(boss);
  } else if (!waitSpawnMonsters.empty()) {
    engine::Random& random = engine::Engine::Current().GetRandom();
    const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(waitSpawnMonsters.size())));
    const int id = waitSpawnMonsters[index];
    waitSpawnMonsters.erase(waitSpawnMonsters.begin() + static_cast<std::ptrdiff_t>(index));
    SpawnMonster(id);
  }
  if (currentWaveSpawnCount < monsterPerWave - 1) {
    SpawnTick += engine::Engine::Current().GetRandom().Range(monsterSpawnCdMin, monsterSpawnCdMax);
    ++currentWaveSpawnCount;
  } else {
    SpawnTick += static_cast<float>(CdPerWave);
    currentWaveSpawnCount = 1;
  }
}

void LevelManager::SpawnMonster(int id) {
  const engine::Vector3 position = GetSpawnPos();
  const float bloodMul = currentLevelDatas ? currentLevelDatas->Blood : 1.0f;
  if (Monster* monster = ItemManager::Instance().NewMonster(id, bloodMul)) monster->SetPosition(position);
}

engine::Vector3 LevelManager::SpawnPointAt(float r) const {
  if (!SpawnPointLeft || !SpawnPointRight) return {};
  const engine::Vector3 left = SpawnPointLeft->Position();
  const engine::Vector3 right = SpawnPointRight->Position();
  return {left.x + r * (right.x - left.x), left.y, left.z};
}

engine::Vector3 LevelManager::GetSpawnPos() const {
  return SpawnPointAt(engine::Engine::Current().GetRandom().Range(0.0f, 1.0f));
}

engine::Vector3 LevelManager::GetSpawnCenterPos() const { return SpawnPointAt(0.5f); }

engine::BigInteger LevelManager::GetCoinPerSecond() const {
  return currentLevelDatas ? currentLevelDatas->CoinsPerSecond : engine::BigInteger();
}

Monster* LevelManager::IsMonsterHitPlanet() const {
  if (!planet) return nullptr;
  const float line = planet->Position().y;
  for (const engine::Ref<Monster>& ref : MonsterController::Instance().activeMonsterList) {
    Monster* monster = ref.Get();
    if (monster && monster->Position().y <= line) return monster;
  }
  return nullptr;
}

void LevelManager::CheckEnemyHitPlanet() {
  const Monster* monster = IsMonsterHitPlanet();
  if (!monster) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayFailure();
  ToastUtils::show(kFailureToast);
  defeatMonster = monster->monsterData ? monster->monsterData->Id : 0;
  DebugLevelEnd(false);
  ResetStage();
}

void LevelManager::ResetStage() {
  if (GameController* game = GameController::Instance(); game && game->fighter) game->fighter->Reset();
  MonsterController::Instance().RemoveAllMonster();
  BulletController::Instance().RemoveAllBullet();
  StartLevel({levelInfo_.stage, 1, levelInfo_.stageDuration});
}

void LevelManager::MonsterShooted(const Monster& monster) {
  if (!monster.monsterData) return;
  ++killCount;
  auto entry = waitShootMonsters.find(monster.monsterData->Id);
  // A monster of no current count (it cannot be one of this level's) changes nothing.
  if (entry == waitShootMonsters.end()) return;
  if (--entry->second <= 0) waitShootMonsters.erase(entry);
  if (!waitShootMonsters.empty()) return;
  DebugLevelEnd(true);
  if (ShooterDataManager::Instance().IsPassStage(levelInfo_.stage, levelInfo_.level)) {
    Invoke("OnStagePass", kStagePassDelay, [this] { OnStagePass(); });
  } else {
    OnDestroyAllMonster();
  }
}

void LevelManager::OnDestroyAllMonster() {
  const LevelData* next = ShooterDataManager::Instance().GetNextLevel(levelInfo_.stage, levelInfo_.level);
  if (!next) {
    engine::Log::Errorf("OnDestroyAllMonster: no level after {}-{}", levelInfo_.stage, levelInfo_.level);
    return;
  }
  StartLevel({next->Stage, next->Level, levelInfo_.stageDuration});
}

void LevelManager::OnStagePass() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayVictory();
  ShowPassReward(levelInfo_.stage);
  // "v_gameLevel_levelupPopShow" records these minutes of play once the usage records exist.
  const int64_t minutes = PrefsUtils::GetLong(kLevelDurationKey, 0);
  (void)minutes;
  PrefsUtils::SetLong(kLevelDurationKey, 0);
}

void LevelManager::ShowPassReward(int stage) {
  // The stage's red-packet reward is asked of the cash-out service, shown in the pass dialog and
  // claimed through RequestPassReward once both exist; until then the stage goes on as after a failed
  // query: the unlock notice, then the next level.
  TryUnlockFeature(stage);
  OnDestroyAllMonster();
}

void LevelManager::RequestPassReward(int ad, int stage, int rewardNum) {
  // The claim "grade_" + stage goes to the cash-out service once it exists (and, when it succeeds,
  // records "v_gameLevel_gameLevelSuccessGetRedCoinGet" with rewardNum); either way the next level starts.
  (void)ad;
  (void)stage;
  (void)rewardNum;
  OnDestroyAllMonster();
}

void LevelManager::TryUnlockFeature(int stage) {
  // Stages 1, 2 and 4 announce the daily tasks, the cow and the spin wheel in the unlock dialog once
  // it exists (stage 2 also records "pv_NewGuideDone8").
  (void)stage;
}

float LevelManager::HitRate() const {
  if (totalShootBullet <= 0) return 0.0f;
  return static_cast<float>(totalHitBullet) / static_cast<float>(totalShootBullet) * 100.0f;
}

void LevelManager::DebugLevelBegin() {
  levelDropCoins = engine::BigInteger();
  levelStartTime = NowSeconds();
  const FightCannonController* slots = FightCannonController::Instance();
  shipPower = slots ? slots->GetCurrentTotalAttack() : engine::BigInteger();
  const GameController* game = GameController::Instance();
  const Fighter* hero = game ? game->fighter.Get() : nullptr;
  std::string heroFigures;
  fighterPower = hero ? hero->LogPower(heroFigures) : engine::BigInteger();
  totalPower = shipPower + fighterPower;
}

void LevelManager::DebugLevelEnd(bool win) {
  // The developer summary of the original went to a log that discarded it. What remains is the usage
  // event "v_gameLevel_smallLevelUpgrade" (win) or "v_gameLevel_levelupFail" (loss), recorded here
  // once the usage records exist, with the stage-level text, the seconds since levelStartTime, the
  // three power figures and levelDropCoins.
  (void)win;
}
