#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"

class Bullet;
class Cannon;
class Monster;

// The bullets in flight, in firing order, and those queued for return to their pool at the end of the
// bullet step.
class BulletController : public Singleton<BulletController> {
  SKY_SINGLETON(BulletController)

 public:
  std::vector<engine::Ref<Bullet>> activeBullets;
  std::vector<engine::Ref<Bullet>> DespawnBullets;

  // A bullet of `cannon`'s row at the ship, aimed at the lowest targetable monster.
  void Fire(Cannon& cannon, Monster& target);
  // Moves every bullet that is not queued, then returns the queued ones to their pool.
  void OnUpdate(float delta);
  // Queues a bullet once, however often it is asked.
  void DespawnBullet(Bullet& bullet);
  // Queues every bullet (stage restart).
  void RemoveAllBullet();

 private:
  BulletController() = default;
};
