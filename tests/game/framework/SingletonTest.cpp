// Singleton bases: creation on first use, the reset registry, scene singletons and singleton dialogs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/framework/singleton/MonoSingleton.h"
#include "game/framework/singleton/Singleton.h"
#include "game/framework/singleton/SingletonDialog.h"
#include "game/framework/singleton/TSingleton.h"
#include "tests/support/GameFixture.h"

namespace {

// Defines small singletons, scene components and dialogs and checks when each comes to life and
// when it goes. The plain singletons write their construction and destruction to one shared
// journal, so a test can compare the exact order of events. The journal outlives a single test,
// which is why the fixture empties it first. Scene singletons exist only once an object carries
// them, while dialogs are built from a template file when first asked for.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Counter : public Singleton<Counter> {
  SKY_SINGLETON(Counter)

 public:
  // Starts at 0, which lets a test tell a fresh instance from one it has written to.
  int value = 0;

 private:
  // Private like the destructor, so outside code cannot build a second instance.
  Counter() { Journal().push_back("Counter()"); }
  ~Counter() { Journal().push_back("~Counter"); }
};

// Touches Counter while it is being dropped, as a manager that saves through another one would.
class Saver : public TSingleton<Saver> {
  SKY_SINGLETON(Saver)

 private:
  Saver() { Journal().push_back("Saver()"); }
  ~Saver() {
    Journal().push_back("~Saver");
    // Counter is the newer of the two in the test and already gone here, so this call creates
    // another one in the middle of the reset.
    Counter::Instance().value = 99;
  }
};

class Flaky : public Singleton<Flaky> {
  SKY_SINGLETON(Flaky)

 public:
  // Static because it must be set before an instance exists.
  static inline int failuresLeft = 0;

 private:
  Flaky() {
    // With 1 the first construction throws and leaves 0; the second finds 0 and succeeds.
    if (failuresLeft-- > 0) throw std::runtime_error("tables missing");
  }
};

class SingletonTest : public skytest::GameFixture {
 protected:
  SingletonTest() { Journal().clear(); }
};

TEST_F(SingletonTest, CreatedOnFirstUseAndDroppedByTheRegistryNewestFirst) {
  EXPECT_FALSE(Counter::HasInstance());
  // Created before Counter, so that the reset, newest first, reaches Counter before it.
  Saver::Instance();
  Counter::Instance().value = 5;
  EXPECT_EQ(Counter::Instance().value, 5);
  EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Saver()", "Counter()"}));

  Journal().clear();
  SingletonRegistry::ResetAll();
  // Counter goes first; the Counter that ~Saver creates again is dropped as well.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"~Counter", "~Saver", "Counter()", "~Counter"}));
  EXPECT_FALSE(Counter::HasInstance());
  EXPECT_FALSE(Saver::HasInstance());
  // Neither the 5 nor the 99 written by ~Saver survives the reset.
  EXPECT_EQ(Counter::Instance().value, 0);
}

TEST_F(SingletonTest, AFailedCreationIsTriedAgain) {
  Flaky::failuresLeft = 1;
  EXPECT_THROW(Flaky::Instance(), std::runtime_error);
  // The throwing constructor must not leave the singleton marked as created, or the next call
  // would not try again.
  EXPECT_FALSE(Flaky::HasInstance());
  EXPECT_NO_THROW(Flaky::Instance());
  EXPECT_TRUE(Flaky::HasInstance());
}

class Backdrop : public MonoSingleton<Backdrop> {
  SKY_COMPONENT(Backdrop)

 public:
  int created = 0;

 protected:
  // Counts per object, so the sum checked in the test shows that the hook ran for both objects.
  void OnInstanceCreate() override { ++created; }
};
SKY_REGISTER_COMPONENT(Backdrop);

TEST_F(SingletonTest, MonoSingletonIsTheObjectCreatedLast) {
  // Unlike Singleton, asking for it creates nothing.
  EXPECT_EQ(Backdrop::Instance(), nullptr);
  auto* first = GetScene().CreateObject("First")->AddComponent<Backdrop>();
  auto* hidden = GetScene().CreateObject("Hidden");
  hidden->SetActive(false);
  auto* second = hidden->AddComponent<Backdrop>();
  EXPECT_EQ(Backdrop::Instance(), first);  // an inactive object is not created yet
  hidden->SetActive(true);
  EXPECT_EQ(Backdrop::Instance(), second);
  EXPECT_EQ(first->created + second->created, 2);
  GetScene().Destroy(&second->GetObject());
  // Destroying the current instance does not fall back to First, though that object is still in
  // the scene.
  EXPECT_EQ(Backdrop::Instance(), nullptr);
  SingletonRegistry::ResetAll();
  EXPECT_EQ(Backdrop::Instance(), nullptr);
}

// Overrides nothing and so shows the defaults of the base: the canvas "DialogCanvas" and layer
// order 4.
class NoticeDialog : public SingletonDialog<NoticeDialog> {
  SKY_COMPONENT(NoticeDialog)
};
// Registration lets the template file name the component by its type.
SKY_REGISTER_COMPONENT(NoticeDialog);

class PolicyNotice : public SingletonDialog<PolicyNotice> {
  SKY_COMPONENT(PolicyNotice)

 public:
  int LayerOrder() const override { return 1; }
  std::string CanvasName() const override { return "PolicyCanvas"; }
};
SKY_REGISTER_COMPONENT(PolicyNotice);

TEST_F(SingletonTest, SingletonDialogIsBuiltHiddenOnItsCanvasOnce) {
  // The template is found by the name of the class, not by the object name "Notice" inside it.
  WriteResource("NoticeDialog.json", R"({"name": "Notice", "components": [{"type": "NoticeDialog"}]})");
  auto* canvas = GetScene().CreateObject("DialogCanvas");
  for (const char* name : {"Bottom", "Middle", "Top", "Toast", "Mask"})
    GetScene().CreateObject(name, &canvas->GetTransform());

  NoticeDialog* dialog = NoticeDialog::Instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(NoticeDialog::Instance(), dialog);
  EXPECT_FALSE(dialog->GetObject().ActiveSelf());
  // Six children, layer order 4: three siblings stay above it.
  EXPECT_EQ(dialog->GetTransform().Parent(), &canvas->GetTransform());
  // The index is the child count minus the layer order: 6 - 4 = 2.
  EXPECT_EQ(dialog->GetTransform().GetSiblingIndex(), 2);
  // The canvas is kept across scene loads, and its child, the dialog, with it.
  EXPECT_TRUE(canvas->IsKeptAcrossLoads());
  dialog->Show();
  EXPECT_TRUE(dialog->GetObject().ActiveInHierarchy());
}

TEST_F(SingletonTest, SingletonDialogMovesToItsOwnCanvas) {
  WriteResource("PolicyNotice.json",
                R"({"name": "Policy", "position": [0, 40], "components": [{"type": "PolicyNotice"}]})");
  auto* dialogCanvas = GetScene().CreateObject("DialogCanvas");
  // Shifted so that a move that kept the world position would leave a local x of 300 instead of 0.
  dialogCanvas->GetTransform().SetLocalPosition({300, 0, 0});
  auto* policyCanvas = GetScene().CreateObject("PolicyCanvas");
  GetScene().CreateObject("Background", &policyCanvas->GetTransform());

  PolicyNotice* dialog = PolicyNotice::Instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetTransform().Parent(), &policyCanvas->GetTransform());
  EXPECT_EQ(dialog->GetTransform().LocalPosition().y, 40.0f);  // local layout kept
  EXPECT_EQ(dialog->GetTransform().LocalPosition().x, 0.0f);
  // Two children and layer order 1: 2 - 1 = 1, above Background.
  EXPECT_EQ(dialog->GetTransform().GetSiblingIndex(), 1);  // layer order 1: the top
}

TEST_F(SingletonTest, SingletonDialogWithoutCanvasOrTemplateIsNull) {
  EXPECT_EQ(NoticeDialog::Instance(), nullptr);
  EXPECT_TRUE(log_.Contains("no \"DialogCanvas\" in the scene"));
  GetScene().CreateObject("DialogCanvas");
  // The first failure is not remembered: with a canvas present the second call gets further and
  // stops at the template.
  EXPECT_EQ(NoticeDialog::Instance(), nullptr);
  EXPECT_TRUE(log_.Contains("resource not found: \"NoticeDialog\""));
}

}  // namespace
