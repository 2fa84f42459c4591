// The dialog-state machine in the real scene: the stack, routing, the close protocol, the queue and
// the canvas pool.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "game/framework/GameController.h"
#include "game/framework/dialog/DialogStateBase.h"
#include "game/framework/dialog/DialogStateManager.h"
#include "game/ui/ExplanationDlgController.h"
#include "tests/support/MainSceneFixture.h"

namespace {

using Journal = std::vector<std::string>;

// A dialog on the explanation view that writes down what happens to it. It closes on "DlgClose" and on
// its own `closesOn` action, and handles the actions it `knows`.
class TestDlgState : public DialogStateBase<ExplanationDlgController> {
 public:
  // The journal is held by reference and must outlive every call on the dialog. An empty
  // `closesOn` matches only an empty action, so by default "DlgClose" is the one that closes it.
  // The path decides which view is loaded and also which kind the dialog counts as for single-open
  // requests.
  TestDlgState(std::string name, Journal& journal, std::set<std::string> knows = {}, std::string closesOn = {},
               std::string path = "dlg_Explanation")
      : name_(std::move(name)),
        journal_(journal),
        knows_(std::move(knows)),
        closesOn_(std::move(closesOn)),
        path_(std::move(path)) {}

  // While false, the queue passes over this dialog but keeps it pending.
  bool canAutoOpen = true;

  std::string ResourcePath() const override { return path_; }
  bool CanAutoOpen() override { return canAutoOpen; }
  // The data's text goes into the journal, so a dialog opened without data writes "A.OnEnter()"
  // and one queued with 1 writes "C.OnEnter(1)".
  void OnEnter(const BoxedValue& data) override {
    DialogStateBase::OnEnter(data);
    journal_.push_back(name_ + ".OnEnter(" + data.Text() + ")");
  }
  void OnResume(const BoxedValue& data) override { journal_.push_back(name_ + ".OnResume(" + data.Text() + ")"); }
  void OnExit() override { journal_.push_back(name_ + ".OnExit"); }
  // The return value steers the routing: true ends the search, false lets the manager ask the next
  // dialog down. The base class is asked first, then the closing actions, then the known ones.
  bool OnAction(std::string_view action, const BoxedValue& data) override {
    if (DialogStateBase::OnAction(action, data)) return true;
    if (action == "DlgClose" || action == closesOn_) {
      journal_.push_back(name_ + " closes on " + std::string(action));
      // The exit runs inside this call, so the "closes on" entry is written beforehand to stand
      // ahead of "OnExit" in the journal.
      ChangeState(nullptr, {});
      return true;
    }
    if (knows_.count(std::string(action))) {
      journal_.push_back(name_ + " handled " + std::string(action));
      return true;
    }
    // Logged by each dialog that declines, even when one below it then handles the action.
    engine::Log::Warningf("==> {}  not exist in current dialog", action);
    return false;
  }

 private:
  std::string name_;
  Journal& journal_;
  std::set<std::string> knows_;
  std::string closesOn_;
  std::string path_;
};

class DialogStateManagerTest : public skytest::MainSceneFixture {
 protected:
  // The scene is booted before the manager is fetched, so each test body starts with a running
  // scene and no dialog open.
  DialogStateManagerTest() {
    Boot();
    manager_ = DialogStateManager::Instance();
  }

  // Opens at once, covering whatever is current. The returned pointer keeps the state alive after
  // it closes, so tests can still question it.
  std::shared_ptr<TestDlgState> Open(const std::string& name, std::set<std::string> knows = {},
                                     std::string closesOn = {}) {
    auto dialog = std::make_shared<TestDlgState>(name, journal_, std::move(knows), std::move(closesOn));
    manager_->OpenDialog(dialog);
    return dialog;
  }
  // Only builds the dialog, for tests that queue it or need another path.
  std::shared_ptr<TestDlgState> Make(const std::string& name, std::string path = "dlg_Explanation") {
    return std::make_shared<TestDlgState>(name, journal_, std::set<std::string>{}, std::string{}, std::move(path));
  }
  // A Ref turns false once its object is destroyed, so this is false for a view that is gone as
  // well as for a hidden one.
  static bool Shown(const engine::Ref<engine::SceneObject>& view) { return view && view->ActiveInHierarchy(); }
  static int SortOrder(const TestDlgState& dialog) {
    return const_cast<TestDlgState&>(dialog).GetBelongCavans()->SortingOrder();
  }

  DialogStateManager* manager_ = nullptr;
  Journal journal_;
};

TEST_F(DialogStateManagerTest, ADialogOverAnotherCoversItAndClosingItResumesTheOneBelow) {
  auto a = Open("A");
  auto b = Open("B");
  // Taken while both dialogs are open, so that the views can still be followed after their states
  // have closed.
  engine::Ref<engine::SceneObject> viewA = a->Dialog, viewB = b->Dialog;
  EXPECT_EQ(DialogStateManager::CurrentState(), b);
  // The stack holds only covered dialogs. The current one is kept apart, so two open dialogs give
  // a size of 1.
  ASSERT_EQ(DialogStateManager::DialogStack().size(), 1u);
  EXPECT_EQ(DialogStateManager::DialogStack().back(), a);
  EXPECT_TRUE(Shown(viewA)) << "the covered dialog stays on screen";
  EXPECT_GT(SortOrder(*b), SortOrder(*a)) << "the new dialog is drawn above";

  EXPECT_TRUE(manager_->FireAction("DlgClose"));
  EXPECT_EQ(DialogStateManager::CurrentState(), a);
  EXPECT_EQ(manager_->CurrentCavans(), a->GetBelongCavans());
  EXPECT_TRUE(DialogStateManager::DialogStack().empty());
  // B exits before A resumes, and A is resumed rather than entered a second time.
  EXPECT_EQ(journal_, (Journal{"A.OnEnter()", "B.OnEnter()", "B closes on DlgClose", "B.OnExit", "A.OnResume()"}));
  EXPECT_NE(a->Dialog.Get(), nullptr);
  // The state changes at once but the view goes later, so time has to pass before it can be
  // checked.
  Run(1.0f);
  EXPECT_FALSE(viewB) << "the closed view is gone";
  EXPECT_TRUE(Shown(viewA));
}

TEST_F(DialogStateManagerTest, ActionsReachCoveredDialogsTopFirst) {
  auto a = Open("A", {"OnlyA", "Both"});
  auto b = Open("B", {"Both"});
  // B is asked first, declines with a warning, and A handles the action. "Both" stops at B, which
  // is why A has no entry for it; "Nobody" is declined by both and makes FireAction() return
  // false.
  EXPECT_TRUE(manager_->FireAction("OnlyA"));
  EXPECT_TRUE(manager_->FireAction("Both"));
  EXPECT_FALSE(manager_->FireAction("Nobody"));
  EXPECT_EQ(journal_, (Journal{"A.OnEnter()", "B.OnEnter()", "A handled OnlyA", "B handled Both"}));
  EXPECT_EQ(DialogStateManager::CurrentState(), b) << "B stays on top";
  EXPECT_EQ(log_.Count("==> OnlyA  not exist in current dialog"), 1) << "B says so first";
  EXPECT_EQ(log_.Count("Nobody not handled"), 1);
}

TEST_F(DialogStateManagerTest, ACoveredDialogThatClosesItselfLeavesTheTopDialogAlone) {
  auto a = Open("A", {}, "CloseA");
  engine::Ref<engine::SceneObject> viewA = a->Dialog;
  auto b = Open("B");
  engine::Ref<engine::SceneObject> viewB = b->Dialog;
  // B declines the action and A closes from inside the stack. B never lost the top, so the journal
  // has no OnResume for it.
  EXPECT_TRUE(manager_->FireAction("CloseA"));
  EXPECT_EQ(DialogStateManager::CurrentState(), b);
  EXPECT_TRUE(DialogStateManager::DialogStack().empty());
  EXPECT_FALSE(a->IsExiting());
  EXPECT_EQ(journal_, (Journal{"A.OnEnter()", "B.OnEnter()", "A closes on CloseA", "A.OnExit"}));
  Run(1.0f);
  EXPECT_FALSE(viewA) << "A's view went with it";
  EXPECT_TRUE(Shown(viewB));
  // Closing B now leaves nothing to resume.
  manager_->FireAction("DlgClose");
  EXPECT_FALSE(manager_->IsDialogPresent());
  EXPECT_EQ(journal_.back(), "B.OnExit");
}

TEST_F(DialogStateManagerTest, TwoQuickClosesCloseTwoDialogs) {
  auto a = Open("A");
  auto b = Open("B");
  engine::Ref<engine::SceneObject> viewA = a->Dialog, viewB = b->Dialog;
  manager_->FireAction("DlgClose");
  // No frame passes between the two calls. Closing B makes A current immediately, so the second
  // action reaches A although B's view may still be on its way out.
  manager_->FireAction("DlgClose");
  EXPECT_FALSE(manager_->IsDialogPresent());
  EXPECT_EQ(journal_, (Journal{"A.OnEnter()", "B.OnEnter()", "B closes on DlgClose", "B.OnExit", "A.OnResume()",
                               "A closes on DlgClose", "A.OnExit"}));
  Run(1.0f);
  EXPECT_FALSE(viewA);
  EXPECT_FALSE(viewB);
}

TEST_F(DialogStateManagerTest, AViewAlreadyClosingStillLetsItsDialogClose) {
  auto a = Open("A");
  auto b = Open("B");
  // Something closed B's view behind the state's back: its close protocol gets no callback.
  EXPECT_FALSE(b->DialogController->Disappear({}));
  manager_->FireAction("DlgClose");
  // A view that is already closing refuses a second Disappear() and calls nothing back. A state
  // that waited for that callback would stay in its exit for good, with A never resumed.
  EXPECT_FALSE(b->IsExiting());
  EXPECT_EQ(DialogStateManager::CurrentState(), a);
  // Nothing waits behind an exiting dialog: a new one opens at once.
  auto c = Open("C");
  EXPECT_EQ(DialogStateManager::CurrentState(), c);
}

TEST_F(DialogStateManagerTest, ClosingWithNoDialogDoesNothing) {
  // Having nothing to close counts as success, so both calls return true, and neither takes a
  // canvas from the pool.
  EXPECT_TRUE(manager_->ChangeState(nullptr));
  EXPECT_TRUE(manager_->CloseCurrentDialogIfPresent());
  EXPECT_FALSE(manager_->IsDialogPresent());
  EXPECT_EQ(manager_->GetCavansPool().IdleCount(), manager_->GetCavansPool().AllCanvasCount());
  EXPECT_FALSE(manager_->FireAction("DlgClose"));
  EXPECT_EQ(log_.Count("DlgClose not handled"), 1);
}

TEST_F(DialogStateManagerTest, TheQueueOpensOneDialogPerFrameOldestFirstOnceNoDialogIsShown) {
  auto a = Open("A");
  // Queued first, so it is the oldest entry: a queue that looked only at its head would never get
  // to C and D.
  auto waitsForever = Make("Never");
  waitsForever->canAutoOpen = false;
  auto c = Make("C"), d = Make("D");
  manager_->AutoOpenDialog(waitsForever);
  manager_->AutoOpenDialog(c, 1);
  manager_->AutoOpenDialog(d, 2);
  Step(3);
  EXPECT_EQ(DialogStateManager::CurrentState(), a) << "queued dialogs wait while one is shown";
  manager_->FireAction("DlgClose");
  // Closing doesn't open the next dialog by itself; that happens in the following frame, hence the
  // Step() before C is expected.
  EXPECT_FALSE(manager_->IsDialogPresent());
  Step();
  EXPECT_EQ(DialogStateManager::CurrentState(), c) << "the oldest that may open, past one that may not";
  Step(2);
  EXPECT_EQ(DialogStateManager::CurrentState(), c) << "D waits for C";
  manager_->FireAction("DlgClose");
  Step();
  EXPECT_EQ(DialogStateManager::CurrentState(), d);
  manager_->FireAction("DlgClose");
  // With C and D done, further frames leave "Never" pending: it is neither opened nor dropped.
  Step(3);
  EXPECT_FALSE(manager_->IsDialogPresent());
  ASSERT_EQ(DialogStateManager::PendingDialogs().size(), 1u);
  EXPECT_EQ(DialogStateManager::PendingDialogs()[0].dialogState, waitsForever);
  EXPECT_EQ(journal_,
            (Journal{"A.OnEnter()", "A closes on DlgClose", "A.OnExit", "C.OnEnter(1)", "C closes on DlgClose",
                     "C.OnExit", "D.OnEnter(2)", "D closes on DlgClose", "D.OnExit"}));
}

TEST_F(DialogStateManagerTest, ASingleOpenRequestKeepsOneDialogOfItsKind) {
  // Differs from the path "Other" uses, and the path is what makes two dialogs the same kind. No
  // frame runs in this test, so the requests stay in the queue.
  const std::string kind = "Prefabs/Dialogs/DlgOffEarning";
  auto other = Open("Other");  // another kind: the request waits and closes nothing
  // A reference to the live queue, so it shows the effect of the requests made after this line.
  auto& pending = DialogStateManager::PendingDialogs();
  auto first = Make("Offline1", kind);
  manager_->AutoOpenSingleDialog(first, 100);
  auto second = Make("Offline2", kind);
  manager_->AutoOpenSingleDialog(second, 200);
  // The later request replaces the waiting one, both the state and its data: 200 is left, not 100.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].dialogState, second);
  EXPECT_EQ(pending[0].data, BoxedValue(200));
  EXPECT_EQ(DialogStateManager::CurrentState(), other);
}

TEST_F(DialogStateManagerTest, ASingleOpenRequestClosesAShownOrCoveredDialogOfItsKind) {
  auto shown = Open("Shown");
  engine::Ref<engine::SceneObject> shownView = shown->Dialog;
  auto covering = std::make_shared<TestDlgState>("Cover", journal_, std::set<std::string>{}, "", "dlg_Explanation");
  // Both on the explanation view: "Shown" is covered, "Cover" is current, both of the request's kind.
  manager_->OpenDialog(covering);
  manager_->AutoOpenSingleDialog(Make("New"), 1);
  // Both dialogs are closed within the request itself, while the new one waits for the next frame.
  EXPECT_FALSE(manager_->IsDialogPresent());
  EXPECT_TRUE(DialogStateManager::DialogStack().empty());
  Step();
  // The covered dialog exits before the current one, so nothing is left to resume and no OnResume
  // appears. There are no "closes on" entries either, because this way of closing doesn't go
  // through OnAction().
  EXPECT_EQ(journal_,
            (Journal{"Shown.OnEnter()", "Cover.OnEnter()", "Shown.OnExit", "Cover.OnExit", "New.OnEnter(1)"}));
  Run(1.0f);
  EXPECT_FALSE(shownView);
}

TEST_F(DialogStateManagerTest, CanvasesSortFifteenApartAndComeBackTwoSecondsAfterTheirDialogClosed) {
  const CavansPool& pool = manager_->GetCavansPool();
  const int all = pool.AllCanvasCount();
  auto a = Open("A"), b = Open("B"), c = Open("C");
  EXPECT_EQ(SortOrder(*a), 15);
  EXPECT_EQ(SortOrder(*b), 30);
  EXPECT_EQ(SortOrder(*c), 45);
  // Kept because the canvas outlives the dialog: it goes back to the pool and is switched off
  // there.
  engine::Canvas* canvasC = c->GetBelongCavans();
  manager_->FireAction("DlgClose");  // C at 0 s
  Run(1.0f);
  manager_->FireAction("DlgClose");  // B at 1 s
  manager_->FireAction("DlgClose");  // A at 1 s
  // Now at 1.9 s, so C closed 1.9 s ago and all three canvases are still out. The next run reaches
  // 2.1 s and frees only C's; the one after reaches 3.1 s, which is 2.1 s after A and B closed.
  Run(0.9f);
  EXPECT_EQ(pool.IdleCount(), all - 3) << "none is back before its 2 s";
  Run(0.2f);
  EXPECT_EQ(pool.IdleCount(), all - 2) << "C's canvas is back 2 s after C closed";
  EXPECT_FALSE(canvasC->GetObject().ActiveSelf());
  Run(1.0f);
  EXPECT_EQ(pool.IdleCount(), all);
  auto d = Open("D"), e = Open("E");
  EXPECT_EQ(SortOrder(*d), 0) << "every canvas idle: the order starts again at 0";
  EXPECT_EQ(SortOrder(*e), 15);
}

TEST_F(DialogStateManagerTest, RunningOutOfCanvasesMakesMoreFromTheTemplate) {
  const int scenes = manager_->GetCavansPool().AllCanvasCount();
  std::vector<std::shared_ptr<TestDlgState>> open;
  // The `<=` is deliberate: it opens one dialog more than the scene has canvases. With 4 canvases,
  // i would run from 0 to 4 and open 5 dialogs.
  for (int i = 0; i <= scenes; ++i) open.push_back(Open("D" + std::to_string(i)));
  EXPECT_EQ(manager_->GetCavansPool().AllCanvasCount(), scenes + 1);
  EXPECT_EQ(log_.Count("dialog cavans 不够用"), 1);
  engine::Canvas* made = open.back()->GetBelongCavans();
  // A canvas made at run time has to match the others in layer and camera, and its order carries
  // on the sequence: the first dialog has 15, so number scenes + 1 has 15 * (scenes + 1).
  EXPECT_EQ(made->SortingLayerName(), "Dialog");
  EXPECT_EQ(made->GetCamera(), GameController::Instance()->gameCamera.Get());
  EXPECT_EQ(made->SortingOrder(), 15 * (scenes + 1));
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
}

// A dialog that shows on a canvas of another screen, as the network dialog does on the welcome screen.
class WelcomeDlgState : public TestDlgState {
 public:
  using TestDlgState::TestDlgState;
  // Ignores the pooled canvas it is offered and gives the base class the welcome screen's instead,
  // tagged beforehand. The offered one is then unused and has to return to the pool.
  void SetBelongCavans(engine::Canvas* cavans) override {
    (void)cavans;
    engine::SceneObject* welcome = engine::Engine::Current().GetScene().Find("WelcomeCanvas");
    welcome->SetTag("SpecialDialog");
    TestDlgState::SetBelongCavans(welcome->GetComponent<engine::Canvas>());
  }
};

TEST_F(DialogStateManagerTest, ACanvasOfAnotherScreenNeverJoinsThePool) {
  const CavansPool& pool = manager_->GetCavansPool();
  const int all = pool.AllCanvasCount();
  auto network = std::make_shared<WelcomeDlgState>("Net", journal_);
  manager_->OpenDialog(network);
  engine::Canvas* welcome = Object("WelcomeCanvas").GetComponent<engine::Canvas>();
  EXPECT_EQ(network->Dialog->GetTransform().Parent(), &welcome->GetTransform());
  EXPECT_EQ(manager_->CurrentCavans(), welcome);
  EXPECT_EQ(pool.IdleCount(), all) << "the pooled canvas it was offered went straight back";
  // Covered and resumed, then closed: every pooled canvas is still accounted for.
  auto over = Open("Over");
  // "Over" closes first, and the current canvas must go back to the welcome one, not to a pooled
  // one.
  manager_->FireAction("DlgClose");
  EXPECT_EQ(manager_->CurrentCavans(), welcome);
  manager_->FireAction("DlgClose");
  // Longer than the 2 s a canvas takes to return, so any canvas still out would show in the count.
  Run(2.5f);
  EXPECT_EQ(pool.IdleCount(), all);
  EXPECT_TRUE(welcome->GetObject().ActiveSelf()) << "the welcome canvas is not the pool's to hide";
  // An order of 0 is given only when every pooled canvas is idle, so this confirms the count above
  // by another route.
  EXPECT_EQ(SortOrder(*Open("Next")), 0);
}

TEST_F(DialogStateManagerTest, ClosingEverythingTakesEveryViewAndCanvas) {
  auto a = Open("A"), b = Open("B"), c = Open("C");
  engine::Ref<engine::SceneObject> views[] = {a->Dialog, b->Dialog, c->Dialog};
  EXPECT_TRUE(manager_->CloseAllDialog());
  EXPECT_FALSE(manager_->IsDialogPresent());
  EXPECT_TRUE(DialogStateManager::DialogStack().empty());
  // Long enough both for the views to be destroyed and for the canvases to come back after their 2
  // s.
  Run(2.5f);
  for (const auto& view : views) EXPECT_FALSE(view);
  EXPECT_EQ(manager_->GetCavansPool().IdleCount(), manager_->GetCavansPool().AllCanvasCount());
  // A reused canvas shows only the new dialog.
  auto d = Open("D");
  // A single child means that no earlier dialog's view was left behind on the canvas.
  EXPECT_EQ(d->GetBelongCavans()->GetTransform().ChildCount(), 1);
}

TEST_F(DialogStateManagerTest, ParticlesOfADialogDrawAboveItsCanvas) {
  auto a = Open("A");
  auto b = Open("B");
  engine::SceneObject* effect = GetScene().CreateObject("Sparkle", &b->Dialog->GetTransform());
  auto* particles = effect->AddComponent<engine::ParticleSystem>();
  // The effect's own order, which is kept as an offset above the canvas.
  particles->sortingOrder = 2;
  manager_->PlayParticle(*b->Dialog);
  EXPECT_EQ(manager_->currentSortOrder(), 30);
  // B is the second dialog, so its canvas has order 30 and the effect ends at 33. The extra 1
  // lifts even an effect of order 0 above the canvas, and 33 stays below the 45 of a third dialog.
  EXPECT_EQ(particles->sortingOrder, 2 + 30 + 1);
  (void)a;
}

}  // namespace
