// Lifecycle order of behaviours across scene loads, instantiation, activation, destruction and quit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Coroutine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

namespace {

using engine::Json;
using engine::Ref;
using engine::SceneObject;
using skytest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds objects that carry a Recorder, pushes them through loads, activation, destruction and
// quit, and compares the journal with an exact sequence. Node makes the JSON for one object, and
// nesting its results gives a hierarchy. Recorders write "label.Event" entries into one shared
// journal, so the order between objects shows as well as the order within one. Take returns the
// entries and empties the journal; tests therefore call it before the action of interest to drop
// set-up entries. Creation and enabling happen inside the triggering call, while OnStart and
// Update need a Step.
Json Node(const std::string& name, const std::string& label, Json children = Json::array(), bool active = true) {
  return Json{{"name", name},
              {"active", active},
              {"components", Json::array({Json{{"type", "Recorder"}, {"label", label}}})},
              {"children", std::move(children)}};
}

class LifecycleTest : public skytest::EngineFixture {
 protected:
  // The journal is static and outlives a test. An entry left over from another one would break the
  // exact sequences expected here.
  void SetUp() override { Recorder::Take(); }
  void TearDown() override { Recorder::Take(); }
};

TEST_F(LifecycleTest, SceneLoadCreatesEverythingBeforeAnyStart) {
  Json scene = {{"objects",
                 Json::array({Node("A", "A", Json::array({Node("A1", "A1", Json::array(), false)})), Node("B", "B")})}};
  ASSERT_TRUE(GetScene().LoadSceneJson(scene, "test scene"));
  // A1 is inactive and leaves no entry at all. OnStart is missing for A and B too, since loading
  // does not run a frame.
  EXPECT_THAT(Recorder::Take(), ElementsAre("A.OnCreate", "A.OnEnable", "B.OnCreate", "B.OnEnable"));

  Step();
  // Both starts come before the first update, so an Update may count on the OnStart of other
  // objects created with it.
  EXPECT_THAT(Recorder::Take(), ElementsAre("A.OnStart", "B.OnStart", "A.Update", "B.Update"));

  // The inactive child is created on its first activation, and starts before its first update.
  GetScene().Find("A/A1")->SetActive(true);
  EXPECT_THAT(Recorder::Take(), ElementsAre("A1.OnCreate", "A1.OnEnable"));
  Step();
  // A1 is a child of A yet updates after B: it joined the update walk last, and the walk does not
  // regroup by hierarchy.
  EXPECT_THAT(Recorder::Take(), ElementsAre("A1.OnStart", "A.Update", "B.Update", "A1.Update"));
}

TEST_F(LifecycleTest, InstantiateRunsCreateAndEnableBeforeReturning) {
  SceneObject* root = GetScene().InstantiateJson(Node("V", "V", Json::array({Node("C", "C")})), "view");
  ASSERT_NE(root, nullptr);
  // Parents go before children, and an object finishes both callbacks before the next one begins.
  EXPECT_THAT(Recorder::Take(), ElementsAre("V.OnCreate", "V.OnEnable", "C.OnCreate", "C.OnEnable"));
  Step();
  EXPECT_THAT(Recorder::Take(), ElementsAre("V.OnStart", "C.OnStart", "V.Update", "C.Update"));
}

TEST_F(LifecycleTest, ObjectInstantiatedDuringUpdateStartsNextFrameBeforeItsUpdate) {
  SceneObject* spawner = GetScene().InstantiateJson(Node("S", "S"), "view");
  spawner->GetComponent<Recorder>()->onUpdateHook = [this](Recorder& self) {
    self.onUpdateHook = nullptr;
    GetScene().InstantiateJson(Node("N", "N"), "view");
  };
  Step();
  // N is created and enabled in the middle of the update of S, but gets neither OnStart nor Update
  // in that frame.
  EXPECT_THAT(Recorder::Take(),
              ElementsAre("S.OnCreate", "S.OnEnable", "S.OnStart", "S.Update", "N.OnCreate", "N.OnEnable"));
  Step();
  // The pending start runs ahead of the whole update walk, even before S, which is older.
  EXPECT_THAT(Recorder::Take(), ElementsAre("N.OnStart", "S.Update", "N.Update"));
}

TEST_F(LifecycleTest, DeactivatingDisablesTheSubtreeAndStopsItsCoroutines) {
  SceneObject* root = GetScene().InstantiateJson(Node("P", "P", Json::array({Node("K", "K")})), "view");
  Step();
  Recorder::Take();
  auto* kid = root->GetTransform().Find("K")->GetObject().GetComponent<Recorder>();
  int ticks = 0;
  // The counter is a parameter and not a capture because the lambda is a temporary. Captures would
  // die with it at the end of the statement, while the reference parameter is kept in the
  // coroutine's frame.
  kid->StartCoroutine([](int& count) -> engine::Coroutine {
    for (;;) {
      ++count;
      co_await engine::NextFrame();
    }
  }(ticks));
  // The body runs up to its first co_await inside StartCoroutine, so one tick is counted before
  // any frame.
  EXPECT_EQ(ticks, 1);

  root->SetActive(false);
  EXPECT_THAT(Recorder::Take(), ElementsAre("P.OnDisable", "K.OnDisable"));
  // The coroutine is dropped during SetActive itself. Its owner is the child, although the parent
  // was the one deactivated.
  EXPECT_EQ(Eng().GetScheduler().RunningCoroutines(), 0u);
  Step(3);
  EXPECT_THAT(Recorder::Take(), IsEmpty());
  EXPECT_EQ(ticks, 1);

  root->SetActive(true);
  // Coming back brings OnEnable alone; OnCreate and OnStart happen once in an object's life and
  // are not repeated.
  EXPECT_THAT(Recorder::Take(), ElementsAre("P.OnEnable", "K.OnEnable"));
  Step();
  EXPECT_THAT(Recorder::Take(), ElementsAre("P.Update", "K.Update"));
}

TEST_F(LifecycleTest, DestroyKillsHandlesCallbacksTweensAndDelayedCalls) {
  SceneObject* root = GetScene().InstantiateJson(Node("D", "D", Json::array({Node("E", "E")})), "view");
  Step();
  Recorder::Take();
  // A Ref follows the object's life: after destruction it tests false, equals nullptr and throws
  // on access. The raw pointer root gives no such sign, so the checks after Destroy go through the
  // handles.
  Ref<SceneObject> handle = root;
  Ref<Recorder> child = root->GetTransform().Find("E")->GetObject().GetComponent<Recorder>();
  bool delayedRan = false;
  bool tweenCompleted = false;
  // The delayed call belongs to the child and the tween targets the root's transform, so both the
  // destroyed object and its subtree are covered.
  Eng().GetScheduler().Delay(*child.Get(), 0.1f, [&] { delayedRan = true; });
  engine::Tweens::LocalMoveX(root->GetTransform(), 10.0f, 0.1f).OnComplete([&] { tweenCompleted = true; });

  GetScene().Destroy(root);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(child);
  EXPECT_EQ(handle, nullptr);
  // The whole subtree is disabled before any of it is destroyed, parent first in both passes.
  EXPECT_THAT(Recorder::Take(), ElementsAre("D.OnDisable", "E.OnDisable", "D.OnDestroy", "E.OnDestroy"));
  EXPECT_THROW(handle->Name(), engine::NullRefError);

  Step(10);
  EXPECT_THAT(Recorder::Take(), IsEmpty());
  EXPECT_FALSE(delayedRan);
  EXPECT_FALSE(tweenCompleted);
  EXPECT_EQ(Eng().GetTweens().ActiveCount(), 0u);
  EXPECT_EQ(GetScene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyKeepsTheObjectAliveUntilItsTimeEvenWhenDeactivated) {
  SceneObject* root = GetScene().InstantiateJson(Node("T", "T"), "view");
  Ref<SceneObject> handle = root;
  Step(1, 0.25f);  // t = 0.25
  Recorder::Take();
  GetScene().Destroy(root, 0.5f);  // due at t = 0.75
  Step(1, 0.25f);                  // t = 0.5
  EXPECT_TRUE(handle);
  EXPECT_THAT(Recorder::Take(), ElementsAre("T.Update"));

  // Switching the object off and on while the destroy is pending must neither cancel it nor move
  // its due time.
  root->SetActive(false);
  root->SetActive(true);
  Recorder::Take();
  Step(1, 0.25f);  // t = 0.75: updates, then the delayed destroy runs in the same frame
  EXPECT_THAT(Recorder::Take(), ElementsAre("T.Update", "T.OnDisable", "T.OnDestroy"));
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, QuitRunsAppQuitOnEveryLiveBehaviourThenDestroysAll) {
  // One root has a child that never wakes, and the other is kept across scene loads; quitting has
  // to deal with both kinds.
  GetScene().InstantiateJson(Node("Q", "Q", Json::array({Node("R", "R", Json::array(), false)})), "view");
  SceneObject* kept = GetScene().InstantiateJson(Node("K", "K"), "view");
  GetScene().DontDestroyOnLoad(kept);
  Step();
  Recorder::Take();
  // Both OnAppQuit calls come before the first OnDisable, so a quit handler can still reach other
  // live objects. The teardown then goes root by root and includes the kept one.
  Eng().Quit();
  // R was never active, so it was never created and gets neither callback.
  EXPECT_THAT(Recorder::Take(),
              ElementsAre("Q.OnAppQuit", "K.OnAppQuit", "Q.OnDisable", "Q.OnDestroy", "K.OnDisable", "K.OnDestroy"));
  EXPECT_TRUE(Eng().HasQuit());
}

TEST_F(LifecycleTest, SceneLoadReplacesAllButKeptObjects) {
  SceneObject* kept = GetScene().InstantiateJson(Node("Keep", "Keep"), "view");
  GetScene().DontDestroyOnLoad(kept);
  GetScene().InstantiateJson(Node("Old", "Old"), "view");
  Recorder::Take();
  ASSERT_TRUE(GetScene().LoadSceneJson({{"objects", Json::array({Node("New", "New")})}}, "next"));
  // The old scene is torn down completely before the new one is created, so their objects never
  // see each other. Keep writes nothing, as it is neither disabled nor enabled again.
  EXPECT_THAT(Recorder::Take(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "New.OnCreate", "New.OnEnable"));
  EXPECT_NE(GetScene().Find("Keep"), nullptr);
  EXPECT_EQ(GetScene().Find("Old"), nullptr);
}

TEST_F(LifecycleTest, DisablingInsideOnEnableAndDestroyingInsideUpdateAreSafe) {
  SceneObject* a = GetScene().InstantiateJson(Node("A", "A"), "view");
  SceneObject* b = GetScene().InstantiateJson(Node("B", "B"), "view");
  Step();
  Recorder::Take();
  Ref<SceneObject> hb = b;
  // A destroys B during the update walk: B is not updated afterwards in the same frame.
  a->GetComponent<Recorder>()->onUpdateHook = [&](Recorder&) {
    // The Ref turns false once B is gone, so running the hook again would not destroy it twice.
    if (hb) GetScene().Destroy(hb.Get());
  };
  Step();
  EXPECT_THAT(Recorder::Take(), ElementsAre("A.Update", "B.OnDisable", "B.OnDestroy"));

  auto* ra = a->GetComponent<Recorder>();
  ra->onUpdateHook = nullptr;
  ra->onEnableHook = [](Recorder& self) { self.SetEnabled(false); };
  // Disabling first makes the later SetEnabled(true) a real change; setting a flag to the value it
  // already has would not exercise OnEnable.
  ra->SetEnabled(false);
  Recorder::Take();
  ra->SetEnabled(true);
  // The nested SetEnabled(false) takes effect inside the outer call, so the component ends up
  // disabled and the next frame has nothing to update.
  EXPECT_THAT(Recorder::Take(), ElementsAre("A.OnEnable", "A.OnDisable"));
  Step();
  EXPECT_THAT(Recorder::Take(), IsEmpty());
}

TEST_F(LifecycleTest, AppPauseReachesEnabledBehavioursOnly) {
  SceneObject* on = GetScene().InstantiateJson(Node("On", "On"), "view");
  GetScene().InstantiateJson(Node("Off", "Off", Json::array(), false), "view");
  (void)on;
  Recorder::Take();
  Eng().SetAppPaused(true);
  Eng().SetAppPaused(false);
  // No frame has run since creation, so pause and resume are delivered directly and do not wait
  // for OnStart. Off was never activated and hears nothing.
  EXPECT_THAT(Recorder::Take(), ElementsAre("On.Pause", "On.Resume"));
}

TEST_F(LifecycleTest, AddComponentOnLiveObjectCreatesItAtOnce) {
  SceneObject* o = GetScene().CreateObject("Live");
  auto* r = o->AddComponent<Recorder>();
  r->label = "late";  // set after creation: the journal shows the default label
  EXPECT_THAT(Recorder::Take(), ElementsAre("?.OnCreate", "?.OnEnable"));
  Step();
  // OnStart waits for the frame, so values set right after AddComponent are in time for it, though
  // too late for OnCreate.
  EXPECT_THAT(Recorder::Take(), ElementsAre("late.OnStart", "late.Update"));
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  SceneObject* a = GetScene().InstantiateJson(Node("A", "A"), "view");
  GetScene().InstantiateJson(Node("B", "B"), "view");
  // The hook stays installed and throws in both frames below. The entry for A is written before
  // the hook runs, so it appears despite the exception.
  a->GetComponent<Recorder>()->onUpdateHook = [](Recorder&) { throw std::runtime_error("boom"); };
  Step();
  Recorder::Take();
  Step();
  // A is still updated in the second frame, so throwing does not disable a behaviour, and B after
  // it gets its turn.
  EXPECT_THAT(Recorder::Take(), ElementsAre("A.Update", "B.Update"));
  // Two frames have failed by now; the check asks for at least one report and leaves open whether
  // repeats are logged.
  EXPECT_GE(log_.Count(engine::LogLevel::Error, "Recorder.Update on 'A' failed: boom"), 1);
}

}  // namespace
