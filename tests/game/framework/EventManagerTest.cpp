// The event bus: ordered synchronous delivery, handler identity, and changes made during a post.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShipArgs.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "tests/support/GameFixture.h"

namespace {

using Name = ShooterEventDefine;

// A listener that records what it heard and can run a hook from inside the post.
struct Listener {
  std::string label;
  // Shared by all listeners of a test, so one list shows the order of calls across them.
  std::vector<std::string>* journal;
  std::function<void(Listener&)> hook;

  void OnEvent(const void*, const EventArgs* args) {
    // The cast gives null both for missing args and for args of another type, and then only the
    // label is written. With ShipArgs(10007), listener a writes "a(10007)".
    const auto* ship = dynamic_cast<const ShipArgs*>(args);
    journal->push_back(label + (ship ? "(" + std::to_string(ship->id) + ")" : ""));
    // Runs after the entry is written, so a hook that throws or removes its listener still leaves
    // a trace of the call.
    if (hook) hook(*this);
  }
  void OnOther(const void*, const EventArgs*) { journal->push_back(label + ".other"); }
  // Builds a new value on each call. Removing with it works because handlers compare by owner and
  // method, so the one that was added needn't be kept.
  EventHandler Handler() { return EventHandler::Of(this, &Listener::OnEvent); }
};

class EventManagerTest : public skytest::GameFixture {
 protected:
  EventManager& Bus() { return EventManager::Instance(); }
  // Clears the journal first, so the result holds the calls of this post alone.
  std::vector<std::string> Post(std::string_view name, const EventArgs* args = nullptr) {
    journal_.clear();
    Bus().DispatchEvent(name, nullptr, args);
    return journal_;
  }
  std::vector<std::string> journal_;
  Listener a_{"a", &journal_, {}};
  Listener b_{"b", &journal_, {}};
  Listener c_{"c", &journal_, {}};
};

using Journal = std::vector<std::string>;

TEST_F(EventManagerTest, DeliversInOrderWithTheArgs) {
  EXPECT_TRUE(Post(Name::BUY_SHIP).empty());  // nobody listens: a no-op
  Bus().AddEventListener(Name::ON_SHIP_DRAG_BEGIN, a_.Handler());
  Bus().AddEventListener(Name::ON_SHIP_DRAG_BEGIN, b_.Handler());
  Bus().AddEventListener(Name::ON_SHIP_DRAG_BEGIN, EventHandler::Of(&a_, &Listener::OnOther));
  // A local object is enough for the args, because delivery is over when DispatchEvent() returns.
  const ShipArgs ship(10007);
  EXPECT_EQ(Post(Name::ON_SHIP_DRAG_BEGIN, &ship), (Journal{"a(10007)", "b(10007)", "a.other"}));
  EXPECT_TRUE(Post("on_ship_drag_begin").empty());  // names are case-sensitive
}

TEST_F(EventManagerTest, HandlersAreEqualByOwnerAndMethod) {
  // Adding the same handler twice isn't merged: it is called twice, and one removal takes away one
  // of the two.
  Bus().AddEventListener(Name::BUY_SHIP, a_.Handler());
  Bus().AddEventListener(Name::BUY_SHIP, a_.Handler());
  EXPECT_EQ(Post(Name::BUY_SHIP), (Journal{"a", "a"}));
  // Another owner or another method is not equal: nothing is removed.
  Bus().RemoveEventListener(Name::BUY_SHIP, b_.Handler());
  Bus().RemoveEventListener(Name::BUY_SHIP, EventHandler::Of(&a_, &Listener::OnOther));
  // Nobody listens to BUY_TECH here, so this also covers removal from an event that has no entry.
  Bus().RemoveEventListener(Name::BUY_TECH, a_.Handler());
  EXPECT_EQ(Bus().ListenerCount(Name::BUY_SHIP), 2u);
  Bus().RemoveEventListener(Name::BUY_SHIP, a_.Handler());
  EXPECT_EQ(Post(Name::BUY_SHIP), (Journal{"a"}));
  // Removing the last handler deletes the entry; adding again makes a fresh one.
  Bus().RemoveEventListener(Name::BUY_SHIP, a_.Handler());
  EXPECT_FALSE(Bus().HasEvent(Name::BUY_SHIP));
  EXPECT_TRUE(Post(Name::BUY_SHIP).empty());
  Bus().AddEventListener(Name::BUY_SHIP, b_.Handler());
  EXPECT_EQ(Post(Name::BUY_SHIP), (Journal{"b"}));
}

TEST_F(EventManagerTest, RemoveTakesTheLastEqualHandler) {
  Bus().AddEventListener(Name::BUY_TECH, a_.Handler());
  Bus().AddEventListener(Name::BUY_TECH, b_.Handler());
  Bus().AddEventListener(Name::BUY_TECH, a_.Handler());
  // The list is a, b, a. Taking the last equal one leaves a, b; taking the first would leave b, a,
  // which the next line would catch.
  Bus().RemoveEventListener(Name::BUY_TECH, a_.Handler());
  EXPECT_EQ(Post(Name::BUY_TECH), (Journal{"a", "b"}));
}

struct ReentrancyCase {
  const char* name;
  // What listener b does when it runs: 0 remove itself, 1 add c, 2 remove c, 3 remove a (already ran).
  int action;
  // What the post hears during which b makes its change.
  Journal first;
  // What the next post hears, with b's hook taken off.
  Journal second;
};

// GoogleTest finds this by its name and prints the case name in failures instead of the raw bytes
// of the struct.
void PrintTo(const ReentrancyCase& c, std::ostream* os) { *os << c.name; }

class EventReentrancyTest : public EventManagerTest, public ::testing::WithParamInterface<ReentrancyCase> {};

TEST_P(EventReentrancyTest, ChangesDuringAPostAffectLaterPosts) {
  const ReentrancyCase& p = GetParam();
  // b gets itself as `self`, so case 0 can build a handler equal to the registered one while that
  // handler is running.
  b_.hook = [&](Listener& self) {
    switch (p.action) {
      case 0:
        Bus().RemoveEventListener(Name::DISCOVER_NEW_SHIP, self.Handler());
        break;
      case 1:
        Bus().AddEventListener(Name::DISCOVER_NEW_SHIP, c_.Handler());
        break;
      case 2:
        Bus().RemoveEventListener(Name::DISCOVER_NEW_SHIP, c_.Handler());
        break;
      case 3:
        Bus().RemoveEventListener(Name::DISCOVER_NEW_SHIP, a_.Handler());
        break;
    }
  };
  Bus().AddEventListener(Name::DISCOVER_NEW_SHIP, a_.Handler());
  Bus().AddEventListener(Name::DISCOVER_NEW_SHIP, b_.Handler());
  // Only the case that removes c needs it registered beforehand. In case 1 it must be absent, so
  // that its arrival shows in the second post.
  if (p.action == 2) Bus().AddEventListener(Name::DISCOVER_NEW_SHIP, c_.Handler());
  // A post goes through the handlers as they stood when it began: in RemoveOneStillToRun c is
  // still called although b has just removed it, and in AddAnother the new c has to wait.
  EXPECT_EQ(Post(Name::DISCOVER_NEW_SHIP), p.first);
  // Without the hook the second post only reads the list and changes nothing more.
  b_.hook = nullptr;
  EXPECT_EQ(Post(Name::DISCOVER_NEW_SHIP), p.second);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventReentrancyTest,
                         ::testing::Values(ReentrancyCase{"RemoveSelf", 0, {"a", "b"}, {"a"}},
                                           ReentrancyCase{"AddAnother", 1, {"a", "b"}, {"a", "b", "c"}},
                                           ReentrancyCase{"RemoveOneStillToRun", 2, {"a", "b", "c"}, {"a", "b"}},
                                           ReentrancyCase{"RemoveOneThatRan", 3, {"a", "b"}, {"b"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventManagerTest, AThrowingHandlerEndsThePost) {
  a_.hook = [](Listener&) { throw std::runtime_error("view gone"); };
  Bus().AddEventListener(Name::UPDATE_USER_INFO, a_.Handler());
  Bus().AddEventListener(Name::UPDATE_USER_INFO, b_.Handler());
  // Cleared by hand, as the post below goes straight to the bus to let the exception through.
  journal_.clear();
  EXPECT_THROW(Bus().DispatchEvent(Name::UPDATE_USER_INFO), std::runtime_error);
  // b comes after a in the list and is never reached.
  EXPECT_EQ(journal_, (Journal{"a"}));
  // The bus is intact afterwards.
  a_.hook = nullptr;
  // The throw didn't unregister anyone: both handlers are still there, in the same order.
  EXPECT_EQ(Post(Name::UPDATE_USER_INFO), (Journal{"a", "b"}));
}

TEST_F(EventManagerTest, DisposeDropsEveryListener) {
  Bus().AddEventListener(Name::LOGIN_SUCCESS, a_.Handler());
  Bus().AddEventListener(Name::SHOW_LANDING_DIALOG, b_.Handler());
  // Two different events are registered, to show that the whole table is emptied and not just one
  // entry. Posting afterwards is still allowed and reaches nobody.
  Bus().Dispose();
  EXPECT_TRUE(Post(Name::LOGIN_SUCCESS).empty());
  EXPECT_TRUE(Post(Name::SHOW_LANDING_DIALOG).empty());
}

}  // namespace
