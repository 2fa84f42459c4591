// Object pools: batches, hand-out order, despawn rules, the manager's start, and the update list that
// ticks pooled objects.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/pool/UpdateList.h"
#include "game/framework/pool/UpdatePoolObj.h"
#include "tests/support/GameFixture.h"

namespace {

// Both pooled components write to this one journal, and it outlives each test, so the fixtures
// clear it in their constructors. Entries stand in call order, which lets a test compare the whole
// sequence.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class PooledShot : public BasePoolObject {
  SKY_COMPONENT(PooledShot)

 public:
  void OnSpawn() override {
    // The active state is read at the moment of the call, so the expected "OnSpawn(active)" also
    // checks that a pool activates an object before telling it that it has spawned.
    Journal().push_back(Name() + (GetObject().ActiveInHierarchy() ? ".OnSpawn(active)" : ".OnSpawn(inactive)"));
  }
  void OnDespawn() override { Journal().push_back(Name() + ".OnDespawn"); }
};
SKY_REGISTER_COMPONENT(PooledShot);

class PooledMonster : public UpdatePoolObj {
  SKY_COMPONENT(PooledMonster)

 public:
  std::function<void(PooledMonster&)> onUpdate;
  void OnUpdate(float delta) override {
    // The cast drops the fraction: a tick of 2.0f is written as "(2)", and 0.5f would be written
    // as "(0)". Tests that compare entries therefore tick with whole numbers.
    Journal().push_back(Name() + ".OnUpdate(" + std::to_string(static_cast<int>(delta)) + ")");
    // The entry above is written first, so an object is journaled even when its callback then
    // changes the update list.
    if (onUpdate) onUpdate(*this);
  }
};
SKY_REGISTER_COMPONENT(PooledMonster);

// The templates sit under an inactive parent, and "group" is the index of the child of Pools that
// receives the copies. No template has pool id 2, which the tests for an unknown id depend on.
constexpr const char* kScene = R"({"objects": [
  {"name": "Templates", "active": false, "children": [
    {"name": "Bullet", "components": [{"type": "PooledShot", "poolId": 3, "poolCount": 1, "group": 1}]},
    {"name": "Coin", "components": [{"type": "PooledShot", "poolId": 4, "poolCount": 2, "group": 0}]},
    {"name": "Monster", "components": [{"type": "PooledMonster", "poolId": 0, "poolCount": 0, "group": 0}]}
  ]},
  {"name": "Pools", "components": [{"type": "PoolManager",
    "poolObjects": ["Templates/Bullet", "Templates/Coin", "Templates/Monster"]}],
   "children": [{"name": "Group0"}, {"name": "Group1"}]}
]})";

class PoolManagerTest : public skytest::GameFixture {
 protected:
  PoolManagerTest() {
    Journal().clear();
    UpdatePoolObj::SetUpdateList(&updateList_);
    // EXPECT is used because gtest's ASSERT macros return from the function, which a constructor
    // does not allow. A failed load is therefore reported but does not stop the test here.
    EXPECT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(kScene), "pools"));
    manager_ = PoolManager::Instance();
  }
  // The index is the position among the manager's children, not a pool id: pool 3 (Bullet) lives
  // under Group(1), pools 4 and 0 under Group(0).
  engine::Transform* Group(int i) { return manager_->GetTransform().GetChild(i); }

  UpdateList updateList_;
  PoolManager* manager_ = nullptr;
};

TEST_F(PoolManagerTest, FirstBatchesWaitInactiveUnderTheirGroups) {
  ASSERT_NE(manager_, nullptr);
  EXPECT_TRUE(manager_->GetObject().IsKeptAcrossLoads());
  ASSERT_NE(manager_->GetPool(3), nullptr);
  EXPECT_EQ(manager_->GetPool(3)->FreedCount(), 1u);
  EXPECT_EQ(manager_->GetPool(4)->FreedCount(), 2u);
  EXPECT_EQ(Group(0)->ChildCount(), 3);  // two coins and the one monster
  ASSERT_EQ(Group(1)->ChildCount(), 1);
  EXPECT_EQ(Group(1)->GetChild(0)->GetObject().Name(), "Bullet_0");
  EXPECT_FALSE(Group(1)->GetChild(0)->GetObject().ActiveSelf());
  // Asking for an unknown pool gives null, whereas spawning from one throws std::out_of_range.
  EXPECT_EQ(manager_->GetPool(2), nullptr);
}

TEST_F(PoolManagerTest, AnEmptyPoolGrowsByABatchThatRepeatsTheNames) {
  BasePoolObject* first = manager_->Spawn(3);
  // The pool began with one bullet, so this second call finds it empty and makes a further batch
  // of one. Numbering restarts with each batch, so both are "Bullet_0" and a name does not
  // identify an object.
  BasePoolObject* second = manager_->Spawn(3);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Name(), "Bullet_0");
  EXPECT_EQ(second->Name(), "Bullet_0");
  EXPECT_EQ(manager_->GetPool(3)->UsedCount(), 2u);
  // This is the whole journal since the fixture was built, so it also checks that creating batches
  // calls neither OnSpawn nor OnDespawn.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Bullet_0.OnSpawn(active)", "Bullet_0.OnSpawn(active)"}));
}

// The idle objects form a queue. It starts as Coin_0, Coin_1; Coin_0 is taken and given back,
// leaving Coin_1, Coin_0, so the next two spawns return them in that order.
TEST_F(PoolManagerTest, ADespawnedObjectWaitsBehindTheIdleOnes) {
  BasePoolObject* a = manager_->Spawn(4);
  EXPECT_EQ(a->Name(), "Coin_0");
  // Parent, scale and rotation are all changed here so that the checks below can tell a real reset
  // from values that were never touched.
  a->GetTransform().SetParent(nullptr);
  a->GetTransform().SetLocalScale(2.5f);
  a->GetTransform().SetRotation(30.0f);
  EXPECT_TRUE(manager_->Despawn(a));
  EXPECT_FALSE(a->GetObject().ActiveSelf());
  EXPECT_EQ(a->GetTransform().Parent(), Group(0));
  EXPECT_EQ(a->GetTransform().LocalScale().x, 1.0f);
  EXPECT_EQ(a->GetTransform().Rotation(), 0.0f);
  BasePoolObject* b = manager_->Spawn(4);
  EXPECT_EQ(b->Name(), "Coin_1");
  EXPECT_EQ(manager_->Spawn(4), a);
}

TEST_F(PoolManagerTest, ASecondDespawnIsRefusedButStillResets) {
  BasePoolObject* coin = manager_->Spawn(4);
  ASSERT_TRUE(manager_->Despawn(coin));
  Journal().clear();
  // The coin is idle at this point, but it is woken and scaled by hand so that the refused call
  // has something visible to undo.
  coin->GetObject().SetActive(true);
  coin->GetTransform().SetLocalScale(3.0f);
  EXPECT_FALSE(manager_->Despawn(coin));
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "pool can't delete Coin_0"), 1);
  EXPECT_TRUE(Journal().empty());  // no OnDespawn
  EXPECT_FALSE(coin->GetObject().ActiveSelf());
  EXPECT_EQ(coin->GetTransform().LocalScale().y, 1.0f);
  // The count stays at two: the refused coin is not queued a second time, which would let two
  // callers receive the same object.
  EXPECT_EQ(manager_->GetPool(4)->FreedCount(), 2u);
  EXPECT_EQ(manager_->GetPool(4)->UsedCount(), 0u);
}

TEST_F(PoolManagerTest, ABatchCountBelowOneIsClampedToOne) {
  EXPECT_TRUE(log_.Contains("pool 0 ('Monster'): poolCount 0 is below 1; batches of 1 are created"));
  EXPECT_EQ(manager_->GetPool(0)->BatchSize(), 1);
  EXPECT_NE(manager_->Spawn(0), nullptr);
  // The first spawn uses the monster made at the start; this one needs the pool to grow, which a
  // batch of zero could not do.
  EXPECT_NE(manager_->Spawn(0), nullptr);
}

TEST_F(PoolManagerTest, AnUnknownPoolIdIsAConfigurationError) { EXPECT_THROW(manager_->Spawn(2), std::out_of_range); }

TEST_F(PoolManagerTest, ASecondManagerDestroysItself) {
  auto* other = GetScene().CreateObject("OtherPools");
  other->AddComponent<PoolManager>();
  // No Step comes between adding the component and this check, so the duplicate has to remove its
  // object during AddComponent.
  EXPECT_FALSE(other->IsAlive());
  EXPECT_EQ(PoolManager::Instance(), manager_);
}

TEST_F(PoolManagerTest, ARepeatedPoolIdStopsTheRegistration) {
  // The fixture has already started a manager. Without this reset the one in the scene below would
  // count as a second manager and destroy itself.
  SingletonRegistry::ResetAll();
  const char* scene = R"({"objects": [
    {"name": "T", "active": false, "children": [
      {"name": "A", "components": [{"type": "PooledShot", "poolId": 5}]},
      {"name": "B", "components": [{"type": "PooledShot", "poolId": 5}]},
      {"name": "C", "components": [{"type": "PooledShot", "poolId": 6}]}]},
    {"name": "P", "components": [{"type": "PoolManager", "poolObjects": ["T/A", "T/B", "T/C"]}]}]})";
  ASSERT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(scene), "repeated"));
  PoolManager* manager = PoolManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_NE(manager->GetPool(5), nullptr);
  // Templates are registered in list order: T/A takes id 5, T/B repeats it and ends the loop, so
  // T/C is not reached although its own id is free.
  EXPECT_EQ(manager->GetPool(6), nullptr);
  EXPECT_TRUE(log_.Contains("pool id 5 is used by two templates"));
}

TEST_F(PoolManagerTest, UpdatePoolObjectsAreTickedWhileHandedOut) {
  // The cast relies on pool 0 being built from the Monster template, which carries a
  // PooledMonster.
  auto* monster = static_cast<PooledMonster*>(manager_->Spawn(0));
  EXPECT_TRUE(updateList_.Contains(*monster));
  updateList_.Tick(2.0f);
  EXPECT_EQ(Journal().back(), "Monster_0.OnUpdate(2)");
  manager_->Despawn(monster);
  EXPECT_EQ(updateList_.Count(), 0u);
  // A destroyed object leaves the list too.
  monster = static_cast<PooledMonster*>(manager_->Spawn(0));
  GetScene().Destroy(&monster->GetObject());
  EXPECT_EQ(updateList_.Count(), 0u);
}

class UpdateListTest : public skytest::GameFixture {
 protected:
  // Here list_ is not installed as the shared list, so the tests add and remove objects by hand.
  UpdateListTest() { Journal().clear(); }
  PooledMonster* Make(const char* name) { return GetScene().CreateObject(name)->AddComponent<PooledMonster>(); }
  UpdateList list_;
};

TEST_F(UpdateListTest, AnObjectAddedDuringATickIsTickedInTheSameTick) {
  PooledMonster* a = Make("A");
  PooledMonster* late = Make("Late");
  a->onUpdate = [&](PooledMonster&) {
    // Late is appended at index 1 while index 0 is being ticked, and the running loop still
    // reaches it. The Contains check keeps a later tick from adding it again.
    if (!list_.Contains(*late)) list_.Add(*late);
  };
  list_.Add(*a);
  list_.Tick(1.0f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.OnUpdate(1)", "Late.OnUpdate(1)"}));
}

// With the list A, B, C, the tick is at index 1 when B removes A. The list becomes B, C, the index
// moves on to 2, and C misses this tick. The next tick reaches both again.
TEST_F(UpdateListTest, ARemovalBeforeTheCurrentIndexSkipsTheObjectThatMovesIn) {
  PooledMonster* a = Make("A");
  PooledMonster* b = Make("B");
  PooledMonster* c = Make("C");
  b->onUpdate = [&](PooledMonster&) { list_.Remove(*a); };
  for (auto* m : {a, b, c}) list_.Add(*m);
  list_.Tick(1.0f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.OnUpdate(1)", "B.OnUpdate(1)"}));
  Journal().clear();
  // The callback is dropped because A has already left the list and the second tick should run
  // undisturbed.
  b->onUpdate = nullptr;
  list_.Tick(1.0f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"B.OnUpdate(1)", "C.OnUpdate(1)"}));
}

TEST_F(UpdateListTest, WithoutAListSpawnedObjectsAreNotTickedAndSayWhy) {
  UpdatePoolObj::SetUpdateList(nullptr);
  // OnSpawn is called directly, without a pool, because it is the step that looks for the shared
  // list.
  Make("Stray")->OnSpawn();
  EXPECT_TRUE(log_.Contains("UpdatePoolObj 'Stray': no update list is installed"));
  {
    UpdateList scoped;
    UpdatePoolObj::SetUpdateList(&scoped);
  }
  EXPECT_EQ(UpdatePoolObj::GetUpdateList(), nullptr);  // a list takes itself away when it goes
}

}  // namespace
