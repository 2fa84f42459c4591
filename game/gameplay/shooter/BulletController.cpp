#include "game/gameplay/shooter/BulletController.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/merge/Cannon.h"
#include "game/gameplay/shooter/Bullet.h"
#include "game/gameplay/shooter/MonsterController.h"

void BulletController::Fire(Cannon& cannon, Monster& target) {
  (void)target;
  if (!cannon.BattleshipData) return;
  Bullet* bullet = ItemManager::Instance().NewBullet(*cannon.BattleshipData);
  if (!bullet) return;
  const engine::Vector3 at = cannon.GetTransform().Position();
  bullet->GetTransform().SetPosition(at);
  // In the frame of the shot this is the monster the ship turned to.
  bullet->SetTarget(MonsterController::Instance().SearchMonster(at));
  activeBullets.emplace_back(bullet);
}

void BulletController::OnUpdate(float delta) {
  // Monsters moved since the last step; positions are read once for the whole step.
  MonsterController::Instance().MarkMoved();
  // The bullets lie all over the heap and little of a step's working set survives in cache till the
  // next. Their memory is asked for ahead, one link further at each distance: the handles, then the
  // bullets, then their transforms and targets.
  constexpr size_t kHandlesAhead = 12;
  constexpr size_t kBulletsAhead = 8;
  constexpr size_t kPartsAhead = 4;
  const size_t count = activeBullets.size();
  for (size_t i = 0; i < activeBullets.size(); ++i) {
    if (i + kHandlesAhead < count) activeBullets[i + kHandlesAhead].Prefetch();
    if (i + kBulletsAhead < count) {
      if (const Bullet* ahead = activeBullets[i + kBulletsAhead].Get()) engine::PrefetchBytes(ahead, sizeof *ahead);
    }
    if (i + kPartsAhead < count) {
      if (const Bullet* ahead = activeBullets[i + kPartsAhead].Get()) ahead->Prefetch();
    }
    Bullet* bullet = activeBullets[i].Get();
    if (bullet && !bullet->IsQueued()) bullet->OnUpdate(delta);
  }
  if (DespawnBullets.empty()) return;
  PoolManager* pools = PoolManager::Instance();
  for (const engine::Ref<Bullet>& ref : DespawnBullets) {
    Bullet* bullet = ref.Get();
    if (bullet && bullet->IsSpawned() && pools) pools->Despawn(bullet);
  }
  DespawnBullets.clear();
  std::erase_if(activeBullets, [](const engine::Ref<Bullet>& ref) {
    const Bullet* bullet = ref.Get();
    return !bullet || !bullet->IsSpawned();
  });
}

void BulletController::DespawnBullet(Bullet& bullet) {
  if (bullet.queued_) return;
  bullet.queued_ = true;
  DespawnBullets.emplace_back(&bullet);
}

void BulletController::RemoveAllBullet() {
  for (const engine::Ref<Bullet>& ref : activeBullets) {
    if (Bullet* bullet = ref.Get()) DespawnBullet(*bullet);
  }
}
